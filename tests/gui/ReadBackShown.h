#pragma once

#include "document/RecordTableModel.h"
#include "macrofile/ReadBackCheck.h"

#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVariant>

// Every marked cell of a grid as "row column: sentence", as the grid's model shows it.
inline QStringList shownReadBackMarks(const OstrelMacroTextMessageUtility::RecordTableModel &model)
{
    using namespace OstrelMacroTextMessageUtility;
    QStringList marks;
    for (int row = 0; row < kRecordCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const QVariant sentence = model.index(row, column).data(RecordTableModel::ReadBackRole);
            if (sentence.isValid())
                marks.append(
                    QStringLiteral("%1 %2: %3").arg(row).arg(column).arg(sentence.toString()));
        }
    }
    return marks;
}

// The cells the check says would not read back in one table, in the same form.
inline QStringList expectedReadBackMarks(const OstrelMacroTextMessageUtility::Document &document,
                                         OstrelMacroTextMessageUtility::TableId table)
{
    using namespace OstrelMacroTextMessageUtility;
    QStringList marks;
    for (const ReadBackProblem &problem : checkReadBack(document)) {
        if (problem.table != table)
            continue;
        for (const Column field : problem.fields)
            marks.append(QStringLiteral("%1 %2: %3")
                             .arg(problem.position)
                             .arg(int(field))
                             .arg(QString::fromStdU16String(problem.sentence)));
    }
    return marks;
}

// The dataChanged signals a spy caught that changed fields: a read-back mark that comes or goes
// is a change of the cells' background and tooltip only, and is left out.
inline QList<QList<QVariant>> fieldChanges(const QSignalSpy &dataChanged)
{
    QList<QList<QVariant>> changes;
    for (const QList<QVariant> &change : dataChanged) {
        if (!change.value(2).value<QList<int>>().contains(Qt::BackgroundRole))
            changes.append(change);
    }
    return changes;
}
