#pragma once

#include "model/Document.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace OstrelMacroTextMessageUtility {

// The document JSON: {"macros": [RECORD x 50], "textMessages": [RECORD x 50]}, one record a line,
// members in the order number, label, ctrl, alt, shift, gui, numLock, key, content; null = unset.
QByteArray documentToJson(const Document &document);

// A table's member name in the document JSON, also the tool's --grid value: "macros" or
// "textMessages"; and back, nullopt for any other name.
const char *tableMember(TableId id);
std::optional<TableId> tableOfMember(QStringView name);
// A field's member name inside a record: "label", "ctrl", ..., "content"; "number" for Number.
const char *fieldMember(Column column);

// Builds a fresh document from document JSON. A record's "number", when given and not null, must
// be its position in its array (1..50). On a rejected document returns false and sets error to
// one line naming the table, the position (1-based) and the field.
bool documentFromJson(const QByteArray &json, Document &document, QString &error);

} // namespace OstrelMacroTextMessageUtility
