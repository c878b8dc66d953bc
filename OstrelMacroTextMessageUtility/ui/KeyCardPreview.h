#pragma once

class QWidget;

namespace OstrelMacroTextMessageUtility {

class KeyCard;

// File > Print: the card in a print preview on the system's printer, in portrait, from which the
// user prints it or not.
void previewKeyCard(const KeyCard &card, QWidget *parent);

} // namespace OstrelMacroTextMessageUtility
