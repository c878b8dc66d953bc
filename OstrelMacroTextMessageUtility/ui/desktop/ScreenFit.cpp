#include "ScreenFit.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace OstrelMacroTextMessageUtility::ScreenFit {

namespace {

// Before a window is first shown its frame is unknown: room for a title bar and borders.
constexpr QMargins kTypicalFrame(8, 32, 8, 8);

QMargins frameOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins shown(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!window.isVisible())
        return kTypicalFrame;
    return shown;
}

QRect availableArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The widest a question's text gets before QMessageBox wraps it.
constexpr int kQuestionWidth = 500;

// A shown window whose frame reaches past an edge of the available area moves back inside it.
void moveFrameInside(QWidget &window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty() || !window.isVisible())
        return;
    const QRect shown = window.frameGeometry();
    QRect frame = shown;
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    if (frame.topLeft() != shown.topLeft())
        window.move(frame.topLeft());
}

// Keeps a question's frame inside the available area as it shows and whenever it grows. Qt
// centres a dialog on its window and pulls it back from the screen's right and bottom edges by
// its size and its left and top borders only: its right and bottom borders could still reach past.
class FrameInside final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            moveFrameInside(*static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

QSize fittedSize(const QWidget &window, const QSize &design)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return design;
    const QSize room = area.marginsRemoved(frameOf(window)).size();
    return design.boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room));
}

void resizeToFit(QWidget &window, const QSize &design)
{
    const QSize size = fittedSize(window, design);
    window.resize(size);
    moveFrameInside(window);
}

void scrollWhenSmallerThan(QWidget &window, const QSize &design)
{
    if (fittedSize(window, design) == design)
        return;
    QWidget *focused = window.focusWidget();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("designArea"));
    content->setFixedSize(design);
    const QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QRect place = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(content);
        control->setGeometry(place);
        control->setVisible(!hidden);
    }
    auto *scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("designScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    if (focused)
        focused->setFocus();
}

bool placeBeside(QWidget &window, const QWidget &other, int leastWidth)
{
    const QRect area = availableArea(other);
    if (area.isEmpty() || !other.isVisible())
        return false;
    const QMargins frame = frameOf(window);
    const QRect beside = other.frameGeometry();
    const int wanted = window.width() + frame.left() + frame.right();
    const int least = std::min(wanted, leastWidth + frame.left() + frame.right());
    const int right = area.right() - beside.right();
    const int left = beside.left() - area.left();
    // The wider side first: it takes more of the window.
    const bool rightFirst = right >= left;
    const int room = rightFirst ? right : left;
    if (room < least)
        return false;
    const int width = std::min(wanted, room);
    window.resize(width - frame.left() - frame.right(), window.height());
    const int frameX = rightFirst ? beside.right() + 1 : beside.left() - width;
    const int frameHeight = window.height() + frame.top() + frame.bottom();
    const int frameY = std::clamp(beside.top(), area.top(),
                                  std::max(area.top(), area.bottom() + 1 - frameHeight));
    window.move(frameX, frameY);
    return true;
}

void keepOnScreen(QMessageBox &question)
{
    question.installEventFilter(new FrameInside(&question));
    auto *text = question.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(question.layout());
    const QWidget *parent = question.parentWidget();
    const QRect area = availableArea(parent ? *parent->window() : question);
    if (!text || !grid || area.isEmpty())
        return;
    const int width = std::min(area.width() / 2, kQuestionWidth);
    // The question's height beside its text: buttons, margins and spacing, with room to spare.
    const auto *buttons = question.findChild<QDialogButtonBox *>();
    const int lines = question.fontMetrics().lineSpacing();
    const int beside = (buttons ? buttons->sizeHint().height() : 2 * lines)
        + 4 * question.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing) + 4 * lines;
    const int room = area.marginsRemoved(kTypicalFrame).height() - beside;

    // The text as the question would wrap it; our questions are plain sentences, whatever the
    // names of entries in them hold.
    auto *scrolled = new QLabel(text->text());
    scrolled->setObjectName(QStringLiteral("questionText"));
    scrolled->setTextFormat(text->textFormat() == Qt::RichText ? Qt::RichText : Qt::PlainText);
    scrolled->setWordWrap(true);
    scrolled->setTextInteractionFlags(text->textInteractionFlags());
    scrolled->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int textHeight = scrolled->heightForWidth(width);
    if (textHeight <= room) {
        delete scrolled;
        return;
    }
    auto *scroll = new QScrollArea(&question);
    scroll->setObjectName(QStringLiteral("questionScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(scrolled);
    scroll->setMinimumSize(width + scroll->verticalScrollBar()->sizeHint().width(),
                           std::max(3 * lines, room));
    delete grid->replaceWidget(text, scroll);
    text->hide();
}

} // namespace OstrelMacroTextMessageUtility::ScreenFit
