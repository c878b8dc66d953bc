#pragma once

#include <QStatusBar>

namespace OstrelMacroTextMessageUtility {

// The window's status bar, whose messages are never cut off silently: a message longer than the
// room left of the lasting notes and buttons ends in "…", and then its whole text is the bar's
// tooltip. The accessible description always holds the whole message.
class ElidingStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit ElidingStatusBar(QWidget *parent = nullptr);

    // The message as the bar draws it: whole, or its start and "…".
    QString shownMessage() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Where the message is drawn: from the left margin to the first lasting widget.
    QRect messageRoom() const;
    void describe();
};

} // namespace OstrelMacroTextMessageUtility
