/*
 * Lays out and paints a reference book's printout on a printer. bookColumnWidths gives each column
 * at least the width of its longest word plus padding, then shares any width left on the page by
 * the columns' character widths. ReportPainter computes those widths once, when it is constructed,
 * then paints page by page. Each page starts with the title, the footer with date and page number,
 * and the caption row. A row that would reach the footer band moves to a new page. bookReportText
 * is used for both measuring and painting, so the widths fit the text actually printed.
 */
#include "BookReport.h"

#include "desktop/ProgramFont.h"
#include "domain/UserError.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <numeric>

namespace {

// Gap in device pixels between a cell's border and its text, on every side.
constexpr int kPadding = 4;
constexpr double kTitlePoints = 12;
constexpr double kBodyPoints = 9;

QFont fontOf(double points, bool bold) {
    QFont font = programFont(points);
    font.setBold(bold);
    return font;
}

// Width of the longest space-separated word; 0 for empty or all-space text, so such a column falls
// back to its caption's width.
int widestWord(const QString& text, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

QList<int> bookColumnWidths(const BookReport& report, const QFontMetrics& body, const QFontMetrics& captions,
                            int pageWidth) {
    QList<int> least;
    for (int c = 0; c < report.columns.size(); ++c) {
        int widest = widestWord(report.columns.at(c).caption, captions);
        for (const QStringList& row : report.rows)
            widest = std::max(widest, widestWord(bookReportText(report.columns.at(c), row.value(c)), body));
        // Both paddings plus one more pixel.
        least << widest + 2 * kPadding + 1;
    }
    // needed is the least total width. characters is the sum of the grid's character widths, which
    // weighs the shares.
    const int needed = std::accumulate(least.begin(), least.end(), 0);
    const int characters = std::accumulate(report.columns.begin(), report.columns.end(), 0,
                                           [](int sum, const BookColumn& c) { return sum + c.width; });
    // What the words leave goes to the columns by the grid's widths; words wider than the page
    // share it by their own widths.
    const int spare = pageWidth - needed;
    // Example: page 1000, least widths 100 and 200, character widths 10 and 30. The spare 700
    // gives 100+175=275 and 200+525=725. If the least widths summed to 1250, each would shrink to
    // 80 and 160. Integer division can leave a few pixels of the page unused.
    QList<int> widths;
    for (int c = 0; c < least.size(); ++c)
        widths << (spare >= 0 ? least.at(c) + (characters > 0 ? spare * report.columns.at(c).width / characters : 0)
                              : least.at(c) * pageWidth / needed);
    return widths;
}

// Only fields whose name ends in "datesend" are converted. Text that is not a valid ddMMyyyy date,
// such as "31022026", is printed unchanged.
QString bookReportText(const BookColumn& column, const QString& text) {
    if (column.field.endsWith(QLatin1String("datesend"))) {
        const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("ddMMyyyy"));
        if (date.isValid())
            return date.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return text;
}

namespace {

class ReportPainter {
public:
    // If the printer cannot start, UserError is thrown before anything is measured. Widths are
    // measured with the printer's own font metrics: plain for cell texts, bold for captions.
    ReportPainter(const BookReport& report, QPrinter& printer) : report_(report), printer_(printer) {
        if (!painter_.begin(&printer))
            throw UserError(QStringLiteral("Не удалось начать печать справочника «%1».").arg(report.title));
        page_ = painter_.viewport();
        widths_ = bookColumnWidths(report, QFontMetrics(fontOf(kBodyPoints, false), &printer),
                                   QFontMetrics(fontOf(kBodyPoints, true), &printer), page_.width());
    }

    // startPage runs before the loop, so an empty book still prints its title and caption row.
    // Each row is measured before it is drawn and moved whole to the next page if it would cross
    // bodyBottom. A row is never split, even one taller than a page.
    void paint() {
        startPage();
        for (const QStringList& row : report_.rows) {
            QStringList shown;
            for (int c = 0; c < report_.columns.size(); ++c)
                shown << bookReportText(report_.columns.at(c), row.value(c));
            const int height = rowHeight(shown, false);
            if (y_ + height > bodyBottom()) {
                printer_.newPage();
                startPage();
            }
            drawRow(shown, false, height);
        }
        painter_.end();
    }

private:
    int lineHeight(bool bold) const { return QFontMetrics(fontOf(kBodyPoints, bold), &printer_).height(); }
    // Keeps two body lines free above the page bottom for the footer.
    int bodyBottom() const { return page_.bottom() - 2 * lineHeight(false); }

    int rowHeight(const QStringList& texts, bool bold) const {
        const QFontMetrics metrics(fontOf(kBodyPoints, bold), &printer_);
        int height = metrics.height();
        for (int i = 0; i < widths_.size(); ++i) {
            // The 10000 height is only a tall bound, so wrapping depends on the column width
            // alone; the width is kept at least 1 for very narrow columns.
            const QRect box(0, 0, std::max(1, widths_.at(i) - 2 * kPadding), 10000);
            height = std::max(height, metrics.boundingRect(box, Qt::TextWordWrap, texts.value(i)).height());
        }
        return height + 2 * kPadding;
    }

    // Cells sit side by side from the left edge. Every cell of the row gets the same height, so
    // the borders line up, and y_ moves down by that height.
    void drawRow(const QStringList& texts, bool bold, int height) {
        painter_.setFont(fontOf(kBodyPoints, bold));
        int x = 0;
        for (int i = 0; i < widths_.size(); ++i) {
            const QRect cell(x, y_, widths_.at(i), height);
            painter_.drawRect(cell);
            painter_.drawText(cell.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                              Qt::TextWordWrap | (bold ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop),
                              texts.value(i));
            x += widths_.at(i);
        }
        y_ += height;
    }

    // pageNumber_ starts at 0, so the first page is numbered 1. Rows start one blank body line
    // below the title, after the repeated caption row.
    void startPage() {
        ++pageNumber_;
        painter_.setFont(fontOf(kTitlePoints, true));
        const int titleHeight = QFontMetrics(painter_.font(), &printer_).height();
        painter_.drawText(QRect(0, 0, page_.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, report_.title);
        painter_.setFont(fontOf(kBodyPoints, false));
        const QRect footer(0, page_.bottom() - lineHeight(false), page_.width(), lineHeight(false));
        painter_.drawText(footer, Qt::AlignLeft, report_.date.toString(QStringLiteral("dd.MM.yyyy")));
        painter_.drawText(footer, Qt::AlignRight, QStringLiteral("Стр. %1").arg(pageNumber_));
        y_ = titleHeight + lineHeight(false);
        QStringList captions;
        for (const BookColumn& c : report_.columns)
            captions << c.caption;
        drawRow(captions, true, rowHeight(captions, true));
    }

    const BookReport& report_;
    QPrinter& printer_;
    QPainter painter_;
    QRect page_;
    QList<int> widths_;
    int y_ = 0;
    int pageNumber_ = 0;
};

} // namespace

void renderBookReport(const BookReport& report, QPrinter& printer) {
    // The document name is set before painting begins.
    printer.setDocName(report.name);
    ReportPainter(report, printer).paint();
}
