#include "DialogService.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace OstrelMacroTextMessageUtility {

namespace {

QString runFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                      const QString &filter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(mode);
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
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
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
    box->exec();
    return box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
}

bool QtDialogService::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace OstrelMacroTextMessageUtility
