#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OstrelMacroTextMessageUtility {

// The find bar: a field whose text is looked for as it is typed, Previous and Next, Find by
// Pressing, what the search found, and Close. It knows nothing of the grids: it says what the
// user asks for and shows the answer it is given. Enter and Shift+Enter in the field ask for the
// next and previous match, Esc anywhere in the bar for closing it.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    explicit FindBar(QWidget *parent = nullptr);

    QString text() const;
    // Puts the keyboard in the field, its text selected so that typing replaces it.
    void focusField();
    // What the search found: shown beside the buttons, and told to a screen reader with the
    // field, as the status bar tells its messages.
    void setResult(const QString &result);
    QString result() const;

    // A narrow window (a small screen, a large font) puts the bar on two rows: it asks for no
    // more width than those need.
    QSize minimumSizeHint() const override;

signals:
    void textEdited(const QString &text);
    void nextRequested();
    void previousRequested();
    void pressRequested();
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One row when the window is wide enough for every widget side by side, else two.
    void arrange(bool twoRows);
    int widthOf(const QList<QWidget *> &row) const;
    // As tall as the answer needs at the bar's width, so that it is never cut.
    void fitHeight();

    QGridLayout *m_layout;
    QLabel *m_caption;
    bool m_twoRows = false;
    bool m_arranged = false;
    QLineEdit *m_field;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_press;
    QLabel *m_result;
    QPushButton *m_close;
};

} // namespace OstrelMacroTextMessageUtility
