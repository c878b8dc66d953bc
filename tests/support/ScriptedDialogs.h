#pragma once

#include "ui/DialogService.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers the main window's file dialogs from a script and records every question, message and
// beep, so GUI tests never open a real modal dialog.
class ScriptedDialogs final : public OstrelMacroTextMessageUtility::DialogService
{
public:
    struct FileQuestion
    {
        QString caption;
        QString directory;
        QString filter;
    };
    struct Message
    {
        QString title;
        QString text;
    };

    QStringList openAnswers; // taken from the front; an empty answer is a cancel
    QStringList saveAnswers;
    QList<FileQuestion> openQuestions;
    QList<FileQuestion> saveQuestions;
    QList<Message> errors;
    struct ListShown
    {
        QString title;
        QString text;
        QStringList items;
    };
    QList<ListShown> lists;
    int beeps = 0;
    QList<SaveAnswer> saveChangesAnswers; // taken from the front; Cancel when none is left
    QList<Message> saveChangesQuestions;
    QList<bool> saveAnywayAnswers; // taken from the front; Save Anyway (true) when none is left
    QList<Message> saveAnywayQuestions;
    QList<bool> yesNoAnswers; // taken from the front; No (false), the default, when none is left
    QList<Message> yesNoQuestions;

    QString getOpenFileName(QWidget *, const QString &caption, const QString &directory,
                            const QString &filter) override
    {
        openQuestions.append({caption, directory, filter});
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &directory,
                            const QString &filter) override
    {
        saveQuestions.append({caption, directory, filter});
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    void showError(QWidget *, const QString &title, const QString &text) override
    {
        errors.append({title, text});
    }
    void showList(QWidget *, const QString &title, const QString &text,
                  const QStringList &items) override
    {
        lists.append({title, text, items});
    }
    void beep() override { ++beeps; }
    SaveAnswer askToSave(QWidget *, const QString &title, const QString &text) override
    {
        saveChangesQuestions.append({title, text});
        return saveChangesAnswers.isEmpty() ? SaveAnswer::Cancel : saveChangesAnswers.takeFirst();
    }
    bool askToSaveAnyway(QWidget *, const QString &title, const QString &text) override
    {
        saveAnywayQuestions.append({title, text});
        return saveAnywayAnswers.isEmpty() || saveAnywayAnswers.takeFirst();
    }
    bool askYesNo(QWidget *, const QString &title, const QString &text) override
    {
        yesNoQuestions.append({title, text});
        return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
    }
};
