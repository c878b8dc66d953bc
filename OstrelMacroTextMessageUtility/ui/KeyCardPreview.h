#pragma once

#include <QString>

class QWidget;

namespace OstrelMacroTextMessageUtility {

class KeyCard;

// File > Print: the card in a print preview on the system's printer, in portrait, from which the
// user prints it or not. The empty text, or why printing is not available.
QString previewKeyCard(const KeyCard &card, QWidget *parent);

} // namespace OstrelMacroTextMessageUtility
