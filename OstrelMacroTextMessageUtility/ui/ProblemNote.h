#pragma once

#include <QPushButton>

#include <cstddef>

namespace OstrelMacroTextMessageUtility {

// The status bar's lasting note of how many entries will not read back as shown (or, with a name
// and tooltip of its own, of another kind of problem): a flat button that reads like a link and is
// hidden while there is nothing to count. It never takes the focus,
// so clicking it leaves the keyboard in the grid.
class ProblemNote : public QPushButton
{
    Q_OBJECT

public:
    explicit ProblemNote(QWidget *parent = nullptr);

    void setProblemCount(std::size_t count);
    // Any other count's note (the entries the device cannot tell apart); hidden while empty.
    void setNote(const QString &text);
};

} // namespace OstrelMacroTextMessageUtility
