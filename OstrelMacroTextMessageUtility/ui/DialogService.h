#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QMessageBox;
class QWidget;

namespace OstrelMacroTextMessageUtility {

// Everything modal or audible the main window asks of the desktop goes through here, so tests can
// answer file dialogs and message boxes without a real modal loop and can hear the beep.
class DialogService
{
public:
    virtual ~DialogService() = default;

    // The chosen file's path, or an empty string when the user cancelled.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption,
                                    const QString &directory, const QString &filter)
        = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &caption,
                                    const QString &directory, const QString &filter)
        = 0;
    virtual void showError(QWidget *parent, const QString &title, const QString &text) = 0;
    // A message with a list under it, one item a line, that the user can read through and copy.
    virtual void showList(QWidget *parent, const QString &title, const QString &text,
                          const QStringList &items)
        = 0;
    virtual void beep() = 0;

    enum class SaveAnswer { Save, Discard, Cancel };
    // A question with Save, Discard and Cancel; Escape or closing it is Cancel.
    virtual SaveAnswer askToSave(QWidget *parent, const QString &title, const QString &text) = 0;

    // A question with "Save Anyway" and "Cancel"; true for Save Anyway. Escape or closing it is
    // Cancel.
    virtual bool askToSaveAnyway(QWidget *parent, const QString &title, const QString &text) = 0;

    // A question with Yes and No before something that cannot be taken back; true for Yes. No is
    // the default, and Escape or closing it is No.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text) = 0;
};

// The real dialogs: QFileDialog, QMessageBox and the system beep. Neither dialog changes the
// working directory. Every message shows its text as plain text: a file named "<b>x.txt" is
// shown as it is named.
class QtDialogService final : public DialogService
{
public:
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter) override;
    // Adds the filter's suffix (".txt") when the user typed a name without one, and asks before
    // replacing a file.
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter) override;
    void showError(QWidget *parent, const QString &title, const QString &text) override;
    void showList(QWidget *parent, const QString &title, const QString &text,
                  const QStringList &items) override;
    void beep() override;
    SaveAnswer askToSave(QWidget *parent, const QString &title, const QString &text) override;
    bool askToSaveAnyway(QWidget *parent, const QString &title, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &title, const QString &text) override;

    // The box askToSaveAnyway shows, not yet shown; its Save Anyway button is the AcceptRole one.
    static std::unique_ptr<QMessageBox> saveAnywayBox(QWidget *parent, const QString &title,
                                                      const QString &text);
};

} // namespace OstrelMacroTextMessageUtility
