#include "TablePage.h"

#include "desktop/Controls.h"
#include "desktop/StandardIcons.h"
#include "CellValidator.h"
#include "PageLayout.h"
#include "PaintedPictureWidget.h"
#include "domain/tables/TableDefinition.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTitleY = 8;
constexpr int kButtonSize = 35;

// Captions and value labels of the title row: region, district, farm, farm category, breed.
struct TitleSlot {
    const char* caption;
    int captionX;
    const char* valueName;
    int valueX;
};
const TitleSlot kTitleSlots[] = {
    {"Область -", 8, "lblObl", 72},          {"Район -", 120, "lblRaj", 168},
    {"Хозяйство -", 224, "lblXoz", 296},     {"Кат. хозяйства -", 352, "lblKatXoz", 448},
    {"Порода -", 520, "lblPor", 576},
};

QLabel* placeLabel(QWidget* parent, int x, int y, const QString& text, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// The heading must end before the year label; a wide font is made smaller until it does.
void fitWidth(QLabel* label, int width) {
    QFont font = label->font();
    int size = QFontInfo(font).pixelSize();
    while (size > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > width)
        font.setPixelSize(--size);
    label->setFont(font);
    label->adjustSize();
}

// A cell the user cannot type into is painted in the window's colour, not as an input field.
void showReadOnly(QLineEdit* field) {
    field->setReadOnly(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
}

// Reasons for which a field has not really been left: its window lost activation or a popup opened.
bool leavesField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A field entered by a key or by the program holds its whole text selected, so that what is
// typed replaces it and no digit is pushed out by the mask's width; a click places the caret.
// The window's activation counts as the program's: it hands the focus to the field the program
// chose while a message box (or the window's opening) kept the window inactive.
bool entersField(Qt::FocusReason reason) { return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason; }

} // namespace

TablePage::TablePage(const TableDefinition& table, const PageLayout& layout, QWidget* parent)
    : QWidget(parent), table_(table), layout_(layout) {
    setObjectName(layout.pageName);
    // The positions of the paper form assume a small font: captions must fit between their lines.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    addTitleRow();
    addHeading();
    for (const PaintedPicture& picture : layout.pictures)
        pictures_ << new PaintedPictureWidget(picture, this);
    for (const PageLabel& label : layout.labels)
        placeLabel(this, label.x, label.y, label.text);
    addFields();
    addButtons();
    addNamesLine();
    if (table.number == 1) {
        statusBar_ = new QStatusBar(this);
        statusBar_->setObjectName(QStringLiteral("StatusBarTable"));
        statusBar_->setSizeGripEnabled(false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        layout->addWidget(statusBar_);
    }
}

QString TablePage::suffixed(const char* name) const {
    const QString base = QLatin1String(name);
    return table_.number == 1 ? base : base + QString::number(table_.number);
}

void TablePage::addTitleRow() {
    for (const TitleSlot& slot : kTitleSlots) {
        placeLabel(this, slot.captionX, kTitleY, QString::fromUtf8(slot.caption));
        titleValues_ << placeLabel(this, slot.valueX, kTitleY, {}, suffixed(slot.valueName));
    }
}

void TablePage::addHeading() {
    const HeadingPlace& h = layout_.heading;
    fitWidth(placeLabel(this, h.textX, h.y, table_.heading), h.yearX - h.textX);
    year_ = placeLabel(this, h.yearX, h.y, {}, suffixed("lblYear"));
    placeLabel(this, h.yearWordX, h.y, QStringLiteral("ГОДУ"));
    placeLabel(this, h.tableNameX, h.y, table_.tableName());
}

void TablePage::addFields() {
    for (const CellDefinition& cell : table_.cells) {
        auto* field = new QLineEdit(this);
        field->setObjectName(fieldName(cell.name));
        field->setGeometry(layout_.fieldRect(cell));
        field->setValidator(new CellValidator(cell.mask, field));
        if (cell.readOnly)
            showReadOnly(field);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, name = cell.name] { emit fieldEdited(name); });
        fields_ << field;
    }
    for (const CellDefinition* cell : table_.inFillingOrder())
        tabOrder_ << findChild<QLineEdit*>(fieldName(cell->name));
    for (int i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

QLineEdit* TablePage::fieldAfter(const QWidget* from, bool forward) const {
    if (tabOrder_.isEmpty())
        return nullptr;
    const qsizetype count = tabOrder_.size();
    const qsizetype at = tabOrder_.indexOf(from);
    if (at < 0)
        return forward ? tabOrder_.first() : tabOrder_.last();
    return tabOrder_[(at + (forward ? 1 : count - 1)) % count];
}

void TablePage::addButtons() {
    connect(addButton("sbSave", 136, QStringLiteral("Сохранить"),
                      themedIcon("document-save", QStyle::SP_DialogSaveButton)),
            &QToolButton::clicked, this, &TablePage::saveClicked);
    connect(addButton("sbCancel", 184, QStringLiteral("Отменить"),
                      themedIcon("edit-clear", QStyle::SP_DialogResetButton)),
            &QToolButton::clicked, this, &TablePage::cancelClicked);
    QToolButton* toExcel = addButton("sbToExcel", 240, QStringLiteral("Сохранить таблицу в Excel"),
                                     themedIcon("x-office-spreadsheet", QStyle::SP_FileDialogDetailedView));
    connect(toExcel, &QToolButton::clicked, this, &TablePage::toExcelClicked);
    if (table_.number == 1)
        toExcel->setGeometry(240, 352, kButtonSize, 27);
    connect(addButton("sbPrint", 296, QStringLiteral("Печать"),
                      themedIcon("document-print", QStyle::SP_FileDialogContentsView)),
            &QToolButton::clicked, this, &TablePage::printClicked);
    connect(addButton("sbClose", 344, QStringLiteral("Выход"),
                      themedIcon("application-exit", QStyle::SP_DialogCloseButton)),
            &QToolButton::clicked, this, &TablePage::closeClicked);
}

QToolButton* TablePage::addButton(const char* name, int x, const QString& hint, const QIcon& icon) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name) + QString::number(table_.number));
    button->setGeometry(x, layout_.buttonsY, kButtonSize, kButtonSize);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(false);
    // Picture buttons never take the focus, so pressing one does not leave the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    buttons_ << button;
    return button;
}

// The title row holds codes only; titles are told apart by these names, in the window and on
// its printout.
void TablePage::addNamesLine() {
    names_ = new QLabel(this);
    names_->setObjectName(suffixed("lblNames"));
    names_->setWordWrap(true);
    names_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Within the narrower correction window too, with room for long names on three lines.
    names_->setGeometry(8, layout_.buttonsY + kButtonSize + 8, 760, 3 * fontMetrics().lineSpacing() + 2);
}

void TablePage::setTitle(const TableTitle& title, const TitleNames& names) {
    const QString values[] = {title.oblm, title.rnm, title.khm, title.kkhm, title.porm};
    for (int i = 0; i < titleValues_.size(); ++i)
        setLabelText(titleValues_[i], values[i]);
    setLabelText(year_, title.godm);
    names_->setText(titleNamesText(names));
}

void TablePage::setButtonsVisible(bool visible) {
    for (QToolButton* b : buttons_)
        b->setVisible(visible);
}

void TablePage::repaintPictures() {
    for (QWidget* p : pictures_)
        p->update();
}

bool TablePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && entersField(static_cast<QFocusEvent*>(event)->reason())) {
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            field->selectAll();
    }
    if (event->type() == QEvent::FocusOut && leavesField(static_cast<QFocusEvent*>(event)->reason())) {
        const int index = fields_.indexOf(qobject_cast<QLineEdit*>(watched));
        if (index >= 0)
            emit fieldLeft(table_.cells[index].name);
    }
    return QWidget::eventFilter(watched, event);
}
