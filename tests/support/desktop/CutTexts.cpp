/*
 * Measures each visible text of a window against the room its widget gives it and returns one
 * report line for each text that does not fit. cutTexts walks every descendant of the window and
 * hands each one to a single checker chosen by its class. It then runs the ancestor-clip and
 * neighbour-overlap checks on the same widget. Every checker writes into one shared Findings
 * object, whose list is the result. Plain texts are sized by textSize, rich labels by a
 * QTextDocument, buttons and fields by the style's sub-element rects, and grid cells by their
 * delegate's size hint.
 */
#include "CutTexts.h"

#include "desktop/entry/PaintedPictureWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>

namespace {

// Holds the report lines for one run: add records unconditionally, for faults such as overlaps
// where there is no size to compare, while check records only when the text does not fit.
class Findings {
public:
    void add(const QWidget* w, const QString& text, const QSize& needed, const QSize& room) {
        // Each line names the widget's object name and class, then the text in guillemets, then
        // what it needs against what it has.
        list << QStringLiteral("%1 (%2) «%3»: needs %4×%5, has %6×%7")
                    .arg(w->objectName(), QLatin1String(w->metaObject()->className()), text)
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(room.width())
                    .arg(room.height());
    }
    void check(const QWidget* w, const QString& text, const QSize& needed, const QSize& room) {
        // A size equal to the room passes, and one dimension over is enough to record: needed
        // 101×14 against room 100×20 is recorded.
        if (needed.width() > room.width() || needed.height() > room.height())
            add(w, text, needed, room);
    }
    QStringList list;
};

// The room a text's ink takes: its advance, and the font's ascent and descent or the glyphs'
// own extent where one rises above or sinks below them (the breve of "Й", for one). A mnemonic's
// ampersand is not shown.
QSize textSize(const QFontMetrics& metrics, QString text) {
    // A doubled ampersand is parked as \x01 so the single-ampersand removal cannot eat it, then
    // restored: "Save && E&xit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    // Every line after the first adds a full line spacing, and the outer ink is added once below.
    // With three lines, lineSpacing 16, ascent 12 and descent 4, the height is 2×16+12+4 = 48 when
    // no glyph exceeds the font.
    int height = int(lines.size() - 1) * metrics.lineSpacing();
    int above = metrics.ascent();
    int below = metrics.descent();
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
        // tightBoundingRect is relative to the baseline, so a negative top is ink above it;
        // QRect's bottom is inclusive, hence the +1 for the depth below.
        const QRect ink = metrics.tightBoundingRect(line);
        above = std::max(above, -ink.top());
        below = std::max(below, ink.bottom() + 1);
    }
    return {width, height + above + below};
}

// A widget is cut where an ancestor's edge crosses it (scrolled contents excepted).
bool clippedByAncestor(const QWidget* w) {
    // rect starts in the widget's own coordinates and is moved by each step's pos into its
    // parent's coordinates before it is compared with that parent's rect, stopping at the window.
    QRect rect = w->rect();
    for (const QWidget* child = w; child && !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        // When the grandparent is a scroll area, the parent is its viewport, so the content is
        // meant to scroll and no clip is reported further up.
        if (qobject_cast<const QAbstractScrollArea*>(parent ? parent->parentWidget() : nullptr))
            return false;
        rect.translate(child->pos());
        // contains needs the whole rect inside, so an overhang of a single pixel on any side
        // counts as cut.
        if (parent && !parent->rect().contains(rect))
            return true;
    }
    return false;
}

void checkLabel(Findings& f, const QLabel* label) {
    // A label that shows a pixmap paints no text, and an empty one has nothing to measure.
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    // contentsRect already leaves out the frame and contents margins; the label's own margin is
    // taken off each side on top of that.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    QSize needed;
    // Rich text is measured only when the label would render it as rich text. The margin is zeroed
    // so only the text counts, and with word wrap the width is pinned to the room, so only the
    // height can exceed it.
    if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        needed = document.size().toSize();
    } else if (label->wordWrap()) {
        // The very tall rect lets wrapping run to its full height at the room's width;
        // TextShowMnemonic keeps the mnemonic ampersand out of the measure.
        needed = label->fontMetrics()
                     .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic,
                                   label->text())
                     .size();
    } else {
        needed = textSize(label->fontMetrics(), label->text());
    }
    f.check(label, label->text(), needed, room.size());
}

void checkButton(Findings& f, const QAbstractButton* button) {
    if (button->text().isEmpty())
        return;
    // The option mirrors what the button paints, so that the style computes the same contents rect
    // it uses when drawing.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Push-button contents is the default; check boxes and radio buttons switch to their own
    // sub-element, which leaves out the indicator.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QSize needed = textSize(button->fontMetrics(), button->text());
    if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        // The auto-default feature can make a style reserve room for the default-button frame,
        // which narrows the contents rect.
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // Only push buttons add their icon: its width plus 4 pixels of spacing goes onto the
        // needed width.
        if (!button->icon().isNull())
            needed.rwidth() += button->iconSize().width() + 4;
    } else {
        return;  // picture buttons show their text as a hint
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    f.check(button, button->text(), needed, room.size());
}

void checkGroupBox(Findings& f, const QGroupBox* box) {
    if (box->title().isEmpty())
        return;
    // The title needs its text plus one average character width. The needed height is passed as 0,
    // so a title is only ever checked across the box's full width.
    const QSize needed = textSize(box->fontMetrics(), box->title()) + QSize(box->fontMetrics().averageCharWidth(), 0);
    f.check(box, box->title(), {needed.width(), 0}, box->size());
}

void checkTabs(Findings& f, const QTabBar* bar) {
    // The horizontal padding the style adds to each tab, added to each tab text's width.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QSize needed = textSize(bar->fontMetrics(), bar->tabText(i)) + QSize(space, 0);
        const QRect tab = bar->tabRect(i);
        f.check(bar, bar->tabText(i), needed, tab.size());
        // A tab reaching past the bar's right edge is partly hidden and recorded with its visible
        // part as room: a tab at left 300 with width 120 on a bar 380 wide has right 419 and room
        // 80.
        if (tab.right() >= bar->width())
            f.add(bar, bar->tabText(i), tab.size(), {bar->width() - tab.left(), tab.height()});
    }
}

void checkHeader(Findings& f, const QHeaderView* header) {
    if (header->isHidden())
        return;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        // The caption is the model's header data for the header's own orientation, in the default
        // role.
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        const QSize size = textSize(header->fontMetrics(), text);
        // A caption is elided where its section is narrower than its size from contents.
        if (header->orientation() == Qt::Horizontal)
            f.check(header, text, {header->sectionSizeHint(i), size.height()}, {header->sectionSize(i), header->height()});
        else
            f.check(header, text, size, {header->width(), header->sectionSize(i)});
    }
}

// A grid shows all its columns: one only reached by scrolling hides its values (the year of the
// correction list was so hidden).
void checkCells(Findings& f, const QTableView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    // A visible horizontal scroll bar means the columns are wider than the viewport; the header's
    // full length is recorded as the needed width.
    if (view->horizontalScrollBar()->isVisible())
        f.add(view, QStringLiteral("столбцы за краем"), {view->horizontalHeader()->length(), 0},
              view->viewport()->size());
    // One option serves every cell, and only its rect changes from cell to cell.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.widget = view;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (view->isRowHidden(row))
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (view->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column);
            option.rect = view->visualRect(index);
            // Each visible cell's delegate size hint is compared with its column width and row
            // height, so the work grows with rows × columns.
            const QSize needed = view->itemDelegateForIndex(index)->sizeHint(option, index);
            f.check(view, index.data().toString(), needed, {view->columnWidth(column), view->rowHeight(row)});
        }
    }
}

// A choice box's field scrolls to the start of a longer name and its list shows the name whole,
// so only input fields of their own are measured.
void checkField(Findings& f, const QLineEdit* field) {
    // Empty fields, fields whose echo mode hides or replaces the text, and the editor inside a
    // combo box are skipped.
    if (field->text().isEmpty() || field->echoMode() != QLineEdit::Normal ||
        qobject_cast<const QComboBox*>(field->parentWidget()))
        return;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    // The frame width is set as the field itself sets it, so SE_LineEditContents leaves out the
    // frame.
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    // The field keeps two pixels on each side of its text and one above and below.
    const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(field->textMargins())
                           .adjusted(2, 1, -2, -1);
    QSize needed = textSize(field->fontMetrics(), field->text());
    needed.rwidth() += 1;  // the caret after the last digit
    f.check(field, field->text(), needed, room.size());
}

// A picture's text must not cross its lines, its edges or another of its texts. Texts are placed
// by their top-left corner (the baseline one ascent below) and only their glyphs' ink counts:
// the captions stacked in a narrow column stand closer than the font's line spacing.
void checkPicture(Findings& f, const PaintedPictureWidget* widget) {
    // Texts are measured with the widget's font.
    const QFontMetrics metrics(widget->font());
    const PaintedPicture& picture = widget->picture();
    QList<QRect> inks;
    for (const PaintedText& t : picture.texts) {
        const QString trimmed = t.text.trimmed();
        // lead is the advance of the leading blanks, so the ink starts where the first visible
        // glyph is drawn: for "  12" it is the width of two spaces. Trailing blanks add no ink.
        const int lead = metrics.horizontalAdvance(t.text.left(t.text.indexOf(trimmed)));
        // tightBoundingRect is relative to the baseline, and moving it by t.y plus one ascent puts
        // the baseline one ascent below the text's top-left corner.
        inks << metrics.tightBoundingRect(trimmed).translated(t.x + lead, t.y + metrics.ascent());
    }
    // The bounds are the picture's own width and height, not the widget's size.
    const QRect inside(0, 0, picture.width, picture.height);
    for (int i = 0; i < inks.size(); ++i) {
        const QRect& ink = inks[i];
        const QString& text = picture.texts[i].text;
        // A text only partly inside is recorded with the part inside as its room.
        if (!inside.contains(ink))
            f.add(widget, text, ink.size(), inside.intersected(ink).size());
        // Each line's endpoints span a rect that is normalized so reversed endpoints work; a text
        // overlapping that rect is recorded.
        for (const PaintedLine& l : picture.lines)
            if (ink.intersects(QRect(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)).normalized()))
                f.add(widget, text + QStringLiteral(" × линия"), ink.size(), QSize());
        // j starts after i, so each overlapping pair of texts is reported once, under the earlier
        // text.
        for (int j = i + 1; j < inks.size(); ++j)
            if (ink.intersects(inks[j]))
                f.add(widget, text + QStringLiteral(" × ") + picture.texts[j].text, ink.size(), QSize());
    }
}

// Only labels without a pixmap and buttons yield a text here, so only they take part in the clip
// and neighbour checks.
QString shownText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

// Two neighbours placed at fixed positions must not cover each other's text. Frames and plain
// containers paint nothing over what they hold.
void checkNeighbours(Findings& f, const QWidget* w) {
    const QString text = shownText(w);
    if (text.isEmpty())
        return;
    // Siblings are the parent's direct children; windows never reach this point, so w always has a
    // parent.
    const QObjectList& siblings = w->parentWidget()->children();
    const qsizetype at = siblings.indexOf(const_cast<QWidget*>(w));
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        const auto* other = qobject_cast<const QWidget*>(siblings[i]);
        // Skips itself, non-widgets, hidden widgets, windows and group boxes, and any widget whose
        // class is exactly QWidget; subclasses of QWidget are still compared.
        if (i == at || !other || !other->isVisible() || other->isWindow() || qobject_cast<const QGroupBox*>(other) ||
            other->metaObject() == &QWidget::staticMetaObject)
            continue;
        if (i < at && !shownText(other).isEmpty())
            continue;  // the pair was told from the other side
        // Both geometries are in the shared parent's coordinates, so they can be compared
        // directly.
        if (other->geometry().intersects(w->geometry()))
            f.add(w, text + QStringLiteral(" × ") + other->objectName(), w->size(), QSize());
    }
}

} // namespace

QStringList cutTexts(QWidget* window) {
    Findings f;
    // findChildren searches recursively, so widgets at every depth are checked.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        // Widgets that belong to another top-level window parented under this one are left to that
        // window.
        if (!w->isVisible() || w->isWindow() || w->window() != window)
            continue;
        // Only the first matching branch runs. Check boxes, radio buttons and push buttons all
        // arrive through QAbstractButton, and checkButton tells them apart.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            checkLabel(f, label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            checkButton(f, button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            checkGroupBox(f, box);
        else if (const auto* bar = qobject_cast<const QTabBar*>(w))
            checkTabs(f, bar);
        else if (const auto* header = qobject_cast<const QHeaderView*>(w))
            checkHeader(f, header);
        else if (const auto* view = qobject_cast<const QTableView*>(w))
            checkCells(f, view);
        else if (const auto* field = qobject_cast<const QLineEdit*>(w))
            checkField(f, field);
        else if (const auto* picture = dynamic_cast<const PaintedPictureWidget*>(w))
            checkPicture(f, picture);
        // The clip and neighbour checks run for every visible widget in the window, whichever
        // checker it had.
        if (!shownText(w).isEmpty() && clippedByAncestor(w))
            f.add(w, shownText(w), w->size(), QSize());
        checkNeighbours(f, w);
    }
    return f.list;
}
