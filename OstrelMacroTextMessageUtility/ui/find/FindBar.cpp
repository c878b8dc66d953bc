/*
 * Builds the find bar's field, buttons and answer label, and turns their actions into signals for
 * whoever drives the search. resizeEvent picks one row or two, comparing the bar's width against
 * the widgets' minimum widths plus room for a forty-character answer, and then fitHeight sets the
 * minimum height so a wrapped answer is never cut. setResult also calls fitHeight, because a
 * longer answer can need more lines at the same width. An event filter on the field and the
 * buttons turns Esc and Enter into the close, next and previous signals.
 */
#include "FindBar.h"

#include <QAccessible>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

FindBar::FindBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("findBar"));
    setAccessibleName(QStringLiteral("Find"));
    // Lets the bar fill the toolbar's width, so the answer gets whatever width is left.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_caption = new QLabel(QStringLiteral("Find:"), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("findField"));
    m_field->setAccessibleName(QStringLiteral("Find in labels, keys and contents"));
    m_field->setPlaceholderText(QStringLiteral("Label, key or content"));
    m_field->setClearButtonEnabled(true);
    m_caption->setBuddy(m_field);
    m_previous = new QPushButton(QStringLiteral("&Previous"), this);
    m_previous->setObjectName(QStringLiteral("findPreviousButton"));
    m_previous->setToolTip(QStringLiteral("The match before the current cell (Shift+F3)"));
    m_next = new QPushButton(QStringLiteral("Ne&xt"), this);
    m_next->setObjectName(QStringLiteral("findNextButton"));
    m_next->setToolTip(QStringLiteral("The match after the current cell (F3)"));
    m_press = new QPushButton(QStringLiteral("Find by Pre&ssing..."), this);
    m_press->setObjectName(QStringLiteral("findByPressingButton"));
    m_press->setToolTip(
        QStringLiteral("Press a key combination to find the entries the device sends for it"));
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("findResult"));
    m_result->setWordWrap(true);
    // A searched text holding markup characters shows as typed.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("findCloseButton"));
    m_close->setToolTip(QStringLiteral("Close the find bar (Esc)"));
    // No button becomes a default one; Enter in the field is turned into Next or Previous by
    // eventFilter.
    for (QPushButton *button : {m_previous, m_next, m_press, m_close})
        button->setAutoDefault(false);

    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(6, 3, 6, 3);
    // The field stays wide enough for a label or a key's name.
    m_field->setMinimumWidth(m_field->fontMetrics().averageCharWidth() * 16);
    m_result->setMinimumWidth(m_result->fontMetrics().averageCharWidth() * 12);
    // m_arranged is still false here, so this first call places the widgets even though m_twoRows
    // already equals false.
    arrange(false);

    connect(m_field, &QLineEdit::textEdited, this, &FindBar::textEdited);
    connect(m_previous, &QPushButton::clicked, this, &FindBar::previousRequested);
    connect(m_next, &QPushButton::clicked, this, &FindBar::nextRequested);
    connect(m_press, &QPushButton::clicked, this, &FindBar::pressRequested);
    connect(m_close, &QPushButton::clicked, this, &FindBar::closeRequested);
    // Installed on every focusable child so that Esc closes the bar from any of them.
    for (QWidget *widget : {static_cast<QWidget *>(m_field), static_cast<QWidget *>(m_previous),
                            static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_press),
                            static_cast<QWidget *>(m_close)})
        widget->installEventFilter(this);
}

// Each widget counts with the larger of its minimum size hint and minimum size. Example: widgets
// of 50, 100 and 60 pixels, margins of 6 and 6 and spacing 4 give 12 + 210 + 8 = 230.
int FindBar::widthOf(const QList<QWidget *> &row) const
{
    const QMargins margins = m_layout->contentsMargins();
    int width = margins.left() + margins.right();
    for (const QWidget *widget : row)
        width += widget->minimumSizeHint().expandedTo(widget->minimumSize()).width();
    // horizontalSpacing can be negative when the style sets none; clamped to 0.
    const int spacing = std::max(0, m_layout->horizontalSpacing());
    return width + spacing * int(row.size() - 1);
}

QSize FindBar::minimumSizeHint() const
{
    // The wider of the two-row layout's rows: the bar can shrink to two rows but no narrower.
    const int width = std::max(widthOf({m_caption, m_field, m_previous, m_next, m_close}),
                               widthOf({m_press, m_result}));
    return QSize(width, QWidget::minimumSizeHint().height());
}

void FindBar::arrange(bool twoRows)
{
    // Resizes that keep the same arrangement leave the layout as it is.
    if (m_arranged && twoRows == m_twoRows)
        return;
    m_arranged = true;
    m_twoRows = twoRows;
    const QList<QWidget *> widgets {m_caption, m_field,  m_previous, m_next,
                                    m_press,   m_result, m_close};
    // Every widget is removed and every stretch reset, because stretches from the other
    // arrangement would otherwise stay on those columns.
    for (QWidget *widget : widgets)
        m_layout->removeWidget(widget);
    for (int column = 0; column < 7; ++column)
        m_layout->setColumnStretch(column, 0);
    if (twoRows) {
        // The field with its buttons above, Find by Pressing and the answer below.
        m_layout->addWidget(m_caption, 0, 0);
        m_layout->addWidget(m_field, 0, 1);
        m_layout->addWidget(m_previous, 0, 2);
        m_layout->addWidget(m_next, 0, 3);
        m_layout->addWidget(m_close, 0, 4);
        m_layout->addWidget(m_press, 1, 0, 1, 2);
        m_layout->addWidget(m_result, 1, 2, 1, 3);
        m_layout->setColumnStretch(1, 1);
    } else {
        int column = 0;
        for (QWidget *widget : widgets)
            m_layout->addWidget(widget, 0, column++);
        // In one row the field takes two parts of the spare width and the answer three.
        m_layout->setColumnStretch(1, 2);
        m_layout->setColumnStretch(5, 3);
    }
    // Tab goes through the widgets as they read.
    setTabOrder(m_field, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_press);
    setTabOrder(m_press, m_close);
    // Makes the toolbar read the new minimumSizeHint.
    updateGeometry();
}

void FindBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // One row only where the answer has room for a sentence beside the buttons.
    const int sentence = m_result->fontMetrics().averageCharWidth() * 40;
    // Example: if the row needs 500 pixels, forty characters take 280 and spacing is 6, the bar
    // keeps one row from 786 pixels wide.
    arrange(width() < widthOf({m_caption, m_field, m_previous, m_next, m_press, m_close}) + sentence
                + std::max(0, m_layout->horizontalSpacing()));
    fitHeight();
}

void FindBar::fitHeight()
{
    // Places the widgets now, so the answer's width read next is the current one.
    m_layout->activate();
    // The rows as tall as their widgets ask, the answer's row as tall as its lines at the width
    // the layout gives it (which its height does not change).
    const int answer = m_result->width() > 0 ? m_result->heightForWidth(m_result->width())
                                             : m_result->sizeHint().height();
    int buttons = 0;
    for (const QWidget *widget :
         {static_cast<QWidget *>(m_caption), static_cast<QWidget *>(m_field),
          static_cast<QWidget *>(m_previous), static_cast<QWidget *>(m_next),
          static_cast<QWidget *>(m_close)})
        buttons = std::max(buttons, widget->sizeHint().height());
    const int press = m_press->sizeHint().height();
    const QMargins margins = m_layout->contentsMargins();
    const int rows = m_twoRows
        ? buttons + std::max(0, m_layout->verticalSpacing()) + std::max(press, answer)
        : std::max({buttons, press, answer});
    const int needed = margins.top() + rows + margins.bottom();
    // Changed only when it differs: setting it lays out and resizes the bar, which calls fitHeight
    // again.
    if (needed != minimumHeight())
        setMinimumHeight(needed);
}

QString FindBar::text() const
{
    return m_field->text();
}

void FindBar::focusField()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void FindBar::setResult(const QString &result)
{
    m_result->setText(result);
    fitHeight();
    // The description goes on both the field and the bar; the change is announced on the field,
    // which holds the keyboard.
    m_field->setAccessibleDescription(result);
    setAccessibleDescription(result);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(m_field, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QString FindBar::result() const
{
    return m_result->text();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Keypad keys carry KeypadModifier, so it is stripped: keypad Enter then counts as plain
        // Enter.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            emit closeRequested();
            // Consumed so that no child widget also acts on Esc.
            return true;
        }
        // Enter is taken only in the field; on a button it still presses that button.
        if (watched == m_field && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            if (modifiers == Qt::ShiftModifier)
                emit previousRequested();
            else
                emit nextRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace OstrelMacroTextMessageUtility
