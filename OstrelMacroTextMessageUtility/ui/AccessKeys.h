#pragma once

#include <QList>

class QAbstractButton;

namespace OstrelMacroTextMessageUtility {

// Gives each button of one question an access key (an underlined letter, pressed with Alt) where
// it has none, unique within the question: the first letter of its text that no other button
// uses yet. Keys a button already has ("&Yes") are kept. Qt's own button texts carry keys only
// for some buttons (Yes and No, not Save, Discard or Cancel).
void giveAccessKeys(const QList<QAbstractButton *> &buttons);

} // namespace OstrelMacroTextMessageUtility
