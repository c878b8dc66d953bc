#include "DialogService.h"

#include "AccessKeys.h"
#include "FileDialogTraces.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/desktop/UnderWine.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace OstrelMacroTextMessageUtility {

namespace {

// Every message and question of the program: its text is plain, so a file name never reads as
// markup, its buttons answer to Alt and a letter, and its whole frame stays on the screen.
int ask(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    giveAccessKeys(box.buttons());
    ScreenFit::keepOnScreen(box);
    return box.exec();
}

// Qt's own file dialog asks before it replaces a file, with the file's name read as rich text
// ("<b>x.txt" shows bold); this one asks the same question with the name as it is. The desktop's
// own dialog asks in its own way.
class FileDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (acceptMode() == AcceptSave && testOption(DontConfirmOverwrite)) {
            const QStringList files = selectedFiles();
            const QFileInfo target(files.isEmpty() ? QString() : files.constFirst());
            if (target.exists() && !target.isDir()) {
                QMessageBox box(
                    QMessageBox::Warning, windowTitle(),
                    tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                    QMessageBox::Yes | QMessageBox::No, this);
                box.setObjectName(QStringLiteral("replaceQuestion"));
                box.setDefaultButton(QMessageBox::No);
                if (ask(box) != QMessageBox::Yes)
                    return;
            }
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Qt's widgets rather than the desktop's dialog (which leaves this window off screen):
        // the question is asked here, not by Qt.
        if (acceptMode() == AcceptSave && !testAttribute(Qt::WA_DontShowOnScreen))
            setOption(DontConfirmOverwrite);
        QFileDialog::showEvent(event);
    }
};

QString runFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                      const QString &filter, QFileDialog::AcceptMode mode)
{
    // Made first and so gone last: after the dialog has written its settings.
    const FileDialogTraces traces;
    FileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(mode);
    // The desktop's own dialog, but under Wine Qt's: Wine's leaves the keyboard nowhere.
    if (runsUnderWine())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The filter's first pattern, "*.txt" or "*.pdf", gives a name typed without one its
        // suffix.
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ ;)]")), star);
        dialog.setDefaultSuffix(star < 0 ? QString() : filter.mid(star + 2, end - star - 2));
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

} // namespace

QString QtDialogService::getOpenFileName(QWidget *parent, const QString &caption,
                                         const QString &directory, const QString &filter)
{
    return runFileDialog(parent, caption, directory, filter, QFileDialog::AcceptOpen);
}

QString QtDialogService::getSaveFileName(QWidget *parent, const QString &caption,
                                         const QString &directory, const QString &filter)
{
    return runFileDialog(parent, caption, directory, filter, QFileDialog::AcceptSave);
}

void QtDialogService::showError(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    ask(box);
}

void QtDialogService::showList(QWidget *parent, const QString &title, const QString &text,
                               const QStringList &items)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    // Hundreds of lines fit: the list scrolls, and its text can be selected and copied.
    auto *list = new QPlainTextEdit(items.join(QLatin1Char('\n')), &dialog);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    giveAccessKeys(buttons->buttons());
    layout->addWidget(buttons);
    dialog.resize(640, 360);
    dialog.exec();
}

void QtDialogService::beep()
{
    QApplication::beep();
}

DialogService::SaveAnswer QtDialogService::askToSave(QWidget *parent, const QString &title,
                                                     const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (ask(box)) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

std::unique_ptr<QMessageBox> QtDialogService::saveAnywayBox(QWidget *parent, const QString &title,
                                                            const QString &text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, title, text,
                                             QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("saveAnywayQuestion"));
    box->setTextFormat(Qt::PlainText);
    QPushButton *saveAnyway
        = box->addButton(QStringLiteral("Save Anyway"), QMessageBox::AcceptRole);
    saveAnyway->setObjectName(QStringLiteral("saveAnywayButton"));
    QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    // Nothing is written unless the user says so.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

bool QtDialogService::askToSaveAnyway(QWidget *parent, const QString &title, const QString &text)
{
    const std::unique_ptr<QMessageBox> box = saveAnywayBox(parent, title, text);
    ask(*box);
    return box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
}

bool QtDialogService::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return ask(box) == QMessageBox::Yes;
}

} // namespace OstrelMacroTextMessageUtility
