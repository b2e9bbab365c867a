/*
 * Shows one reference book at a time in a grid, with a button panel for print, search, add, edit,
 * delete, save and cancel, and a row of navigation buttons. The window switches among Browse,
 * Adding and Editing modes. Add and edit open one pending row for typing: pendingRow_, plus
 * pendingKey_, the stored row's key, for edits. Save commits the open editor and writes the
 * pending values through the domain calls; save and cancel both reload through keepEditing, which
 * reopens the saved row. rows_ and columns_ hold the last loaded result, so grid row indices map
 * back to stored rows; a row appended for adding falls outside rows_. Every panel button runs its
 * handler through runCommand.
 */
#include "ReferenceBookWindow.h"

#include "desktop/StandardIcons.h"
#include "desktop/CommandRunner.h"
#include "desktop/Controls.h"
#include "desktop/DialogService.h"
#include "domain/db/Database.h"
#include "domain/references/ReferenceEditing.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The grid of the shown book, which hands over the text of an open cell editor on demand.
class BookGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // Stores the cell editor's text into its cell and closes the editor, as leaving the cell does:
    // a save button never takes the focus from the editor, so it must ask.
    void commitEditor() {
        // Only a cell with an open editor is committed; with none, nothing happens.
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

namespace {

constexpr int kButtonSize = 35;

// The grid's preview: the print and PDF buttons of the preview print the same report.
void previewReport(QWidget* parent, const BookReport& report) {
    // The lambda captures report by reference. That is sound because exec() blocks until the
    // preview closes, and every paint request arrives before then.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(report.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, parent,
                     [&report](QPrinter* target) { runCommand([&] { renderBookReport(report, *target); }); });
    preview.exec();
}

} // namespace

ReferenceBookWindow::ReferenceBookWindow(Database& data, QWidget* parent, const UserRights& rights)
    : QDialog(parent), data_(data), output_([this](const BookReport& r) { previewReport(this, r); }) {
    setObjectName(QStringLiteral("TFormSprav"));
    setWindowTitle(QStringLiteral("Работа со справочниками"));
    setModal(false);
    setFixedSize(692, 380);
    buildPanel();
    // Add, edit and delete are passed to requireRole with the Admin role. The other buttons are
    // open to every user.
    for (QToolButton* b : {add_, edit_, delete_})
        requireRole(b, rights, Role::Admin);
    // Centres the window on the primary screen; with no screen it stays where it is placed.
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QToolButton* ReferenceBookWindow::addButton(const char* name, const QString& hint, const QIcon& picture,
                                            void (ReferenceBookWindow::*slot)()) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setToolTip(hint);
    button->setIcon(picture);
    button->setIconSize(QSize(24, 24));
    // The member-function pointer is captured by value and called on this window inside runCommand
    // each time the button is clicked.
    connect(button, &QToolButton::clicked, this, [this, slot] { runCommand([&] { (this->*slot)(); }); });
    return button;
}

void ReferenceBookWindow::buildPanel() {
    auto* panel = new QHBoxLayout;
    panel->addWidget(addButton("SpdBtnPrint", QStringLiteral("Печать"),
                               themedIcon("document-print", QStyle::SP_FileDialogContentsView),
                               &ReferenceBookWindow::printClick));
    search_ = addButton("SpdBtnSearch", QStringLiteral("Поиск"), themedIcon("edit-find", QStyle::SP_FileDialogContentsView),
                        &ReferenceBookWindow::searchClick);
    panel->addWidget(search_);
    auto* searchBox = new QVBoxLayout;
    lblSearch_ = new QLabel(this);
    lblSearch_->setObjectName(QStringLiteral("lblSearch"));
    cbSearch_ = new QComboBox(this);
    cbSearch_->setObjectName(QStringLiteral("cbSearch"));
    cbSearch_->setEditable(true);
    cbSearch_->setInsertPolicy(QComboBox::NoInsert);
    cbSearch_->setMinimumWidth(200);
    searchBox->addWidget(lblSearch_);
    searchBox->addWidget(cbSearch_);
    panel->addLayout(searchBox);
    add_ = addButton("SpdBtnAdd", QStringLiteral("Добавить новый кодификатор"),
                     themedIcon("list-add", QStyle::SP_FileDialogNewFolder), &ReferenceBookWindow::addClick);
    edit_ = addButton("SpdBtnEdit", QStringLiteral("Редактирование"),
                      themedIcon("document-edit", QStyle::SP_FileDialogDetailedView), &ReferenceBookWindow::editClick);
    delete_ = addButton("SpdBtnDelete", QStringLiteral("Удаление"), themedIcon("edit-delete", QStyle::SP_TrashIcon),
                        &ReferenceBookWindow::deleteClick);
    save_ = addButton("SpdBtnSave", QStringLiteral("Сохранить"), themedIcon("document-save", QStyle::SP_DialogSaveButton),
                      &ReferenceBookWindow::saveClick);
    cancel_ = addButton("SpdBtnCancel", QStringLiteral("Отменить"), themedIcon("edit-undo", QStyle::SP_DialogCancelButton),
                        &ReferenceBookWindow::cancelClick);
    for (QToolButton* b : {add_, edit_, delete_, save_, cancel_})
        panel->addWidget(b);
    panel->addStretch();

    grid_ = new BookGrid(this);
    grid_->setObjectName(QStringLiteral("DBGridSprav"));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row height is the font height plus 4 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The selected cell: blue with white text.
    grid_->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: blue; selection-color: white; }"));

    auto* navigator = new QHBoxLayout;
    const std::pair<const char*, QStyle::StandardPixmap> moves[] = {{"nbFirst", QStyle::SP_MediaSkipBackward},
                                                                    {"nbPrior", QStyle::SP_MediaSeekBackward},
                                                                    {"nbNext", QStyle::SP_MediaSeekForward},
                                                                    {"nbLast", QStyle::SP_MediaSkipForward}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(moves[i].first));
        b->setIcon(standardIcon(moves[i].second));
        connect(b, &QToolButton::clicked, this, [this, i] {
            const int last = grid_->rowCount() - 1;
            const int row = grid_->currentRow();
            // First, prior, next and last, clamped to the grid. Example: with 10 rows and the last
            // one current, next stays on 9. With no current row (-1), prior and next both go to
            // row 0.
            const int target[] = {0, std::max(0, row - 1), std::min(last, row + 1), last};
            // An empty grid ignores the buttons. The current column is kept, or column 0 when
            // there is none.
            if (last >= 0)
                grid_->setCurrentCell(target[i], std::max(0, grid_->currentColumn()));
        });
        navigator->addWidget(b);
    }
    navigator->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addWidget(grid_);
    layout->addLayout(navigator);
}

void ReferenceBookWindow::openBook(const QString& table) {
    // An unknown table throws invalid_argument before anything in the window changes.
    book_ = findReferenceBook(table);
    if (!book_)
        throw std::invalid_argument("no reference book " + table.toStdString());
    setWindowTitle(book_->caption);
    show();
    raise();
    activateWindow();
    // Each opening starts in Browse mode with save and cancel hidden, whatever the last book left.
    setEditing(Mode::Browse);
    save_->hide();
    cancel_->hide();
    showRows(openBookView(data_.db(), book_->view), book_->view.columns);
    // The search list is refilled only for books that have a prompt.
    if (!book_->prompt.isEmpty()) {
        lblSearch_->setText(book_->prompt);
        fillSearchList();
    }
    for (QWidget* w :
         {static_cast<QWidget*>(search_), static_cast<QWidget*>(cbSearch_), static_cast<QWidget*>(lblSearch_)})
        w->show();
    for (QToolButton* b : {add_, edit_, delete_})
        b->setVisible(book_->editable);
}

// Replaces rows_ and columns_, on which currentStoredRow, pendingValues and keepEditing rely. All
// items are made read-only; setRowEditable later opens just the pending row.
void ReferenceBookWindow::showRows(const SqlResult& rows, const QList<BookColumn>& columns) {
    rows_ = rows;
    columns_ = columns;
    grid_->clear();
    grid_->setColumnCount(int(columns.size()));
    grid_->setRowCount(rows.size());
    QStringList captions;
    QList<int> characters;
    for (const BookColumn& column : columns) {
        captions << column.caption;
        characters << column.width;
    }
    grid_->setHorizontalHeaderLabels(captions);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns.size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r].text(columns.at(c).field));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid_->setItem(r, c, item);
        }
    fitColumns(grid_, characters);
    if (rows.size() > 0)
        grid_->setCurrentCell(0, 0);
}

// The list walks every row, so the grid's current row ends on the last one.
void ReferenceBookWindow::fillSearchList() {
    cbSearch_->clear();
    cbSearch_->addItems(columnTexts(rows_, book_->searchColumn));
    // No entry is selected, so the search text starts empty and searching warns until the user
    // picks or types one.
    cbSearch_->setCurrentIndex(-1);
    if (rows_.size() > 0)
        grid_->setCurrentCell(rows_.size() - 1, 0);
}

// Built from the grid rather than rows_, so it prints exactly what is shown, including typed text
// and an appended row. A cell without an item prints empty.
BookReport ReferenceBookWindow::report() const {
    BookReport r{book_ ? book_->table : QString(), book_ ? book_->caption : QString(), columns_, {}};
    for (int row = 0; row < grid_->rowCount(); ++row) {
        QStringList texts;
        for (int c = 0; c < grid_->columnCount(); ++c)
            texts << (grid_->item(row, c) ? grid_->item(row, c)->text() : QString());
        r.rows << texts;
    }
    return r;
}

// Browse drops the pending row and key and makes the grid read-only. It does not hide save and
// cancel; only openBook hides them.
void ReferenceBookWindow::setEditing(Mode mode) {
    mode_ = mode;
    if (mode == Mode::Browse) {
        pendingRow_ = -1;
        pendingKey_.clear();
        grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    save_->show();
    cancel_->show();
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setFocus();
}

// A row appended by addClick has no items, so they are created before being made editable.
void ReferenceBookWindow::setRowEditable(int row) {
    pendingRow_ = row;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        QTableWidgetItem* item = grid_->item(row, c);
        if (!item)
            grid_->setItem(row, c, item = new QTableWidgetItem);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    grid_->setCurrentCell(row, 0);
}

// Returns -1 when there is no current row, or when the current row is the appended one beyond
// rows_.
int ReferenceBookWindow::currentStoredRow() const {
    const int row = grid_->currentRow();
    return row >= 0 && row < rows_.size() ? row : -1;
}

// Values follow the order of book_->editing.columns, not the grid's order. A field with no grid
// column, or no item in the pending row, gives an empty string. If several columns share a field,
// the last one is used.
QStringList ReferenceBookWindow::pendingValues() const {
    QStringList values;
    for (const QString& field : book_->editing.columns) {
        int column = -1;
        for (int c = 0; c < columns_.size(); ++c)
            if (columns_.at(c).field == field)
                column = c;
        const QTableWidgetItem* item = column >= 0 ? grid_->item(pendingRow_, column) : nullptr;
        values << (item ? item->text() : QString());
    }
    return values;
}

void ReferenceBookWindow::printClick() {
    if (book_)
        output_(report());
}

void ReferenceBookWindow::searchClick() {
    if (!book_)
        return;
    if (cbSearch_->currentText().isEmpty()) {
        dialogs().information(QStringLiteral("Ничего не выбрано."));
        return;
    }
    // searchBookRow returns a negative row when nothing matches; the current cell then stays where
    // it was.
    const int row = searchBookRow(rows_, *book_, cbSearch_->currentText());
    if (row >= 0)
        grid_->setCurrentCell(row, std::max(0, grid_->currentColumn()));
}

void ReferenceBookWindow::addClick() {
    if (!book_ || !book_->editable)
        return;
    setEditing(Mode::Adding);
    // Books with an add query switch the grid to their add rows and columns. For the others, the
    // shown view stays and the new row is appended to it.
    if (const std::optional<SqlResult> rows = openAddRows(data_.db(), *book_))
        showRows(*rows, book_->editing.addColumns);
    grid_->setRowCount(grid_->rowCount() + 1);
    setRowEditable(grid_->rowCount() - 1);
}

void ReferenceBookWindow::editClick() {
    const int row = book_ && book_->editable ? currentStoredRow() : -1;
    if (row < 0)
        return;
    // The key is read from rows_ before showRows can replace rows_.
    const QStringList key = bookRowKey(*book_, rows_[row]);
    setEditing(Mode::Editing);
    pendingKey_ = key;
    // Without an add query, the row is edited in place in the view. Otherwise only the rows for
    // this key are loaded in the add columns. If that load returns nothing, no row is pending and
    // save does nothing.
    if (book_->editing.addQuery.isEmpty()) {
        setRowEditable(row);
        return;
    }
    showRows(openEditRows(data_.db(), *book_, key), book_->editing.addColumns);
    if (grid_->rowCount() > 0)
        setRowEditable(0);
}

// A refused row stays as typed, in edit state, until it is saved correctly or cancelled.
void ReferenceBookWindow::saveClick() {
    // The editor is committed first, so text still being typed in an open cell is part of the
    // values.
    grid_->commitEditor();
    if (mode_ == Mode::Browse || pendingRow_ < 0)
        return;
    const QStringList values = pendingValues();
    try {
        if (mode_ == Mode::Adding)
            addBookRow(data_.db(), *book_, values);
        else
            updateBookRow(data_.db(), *book_, pendingKey_, values);
    } catch (const ReferenceError& e) {
        dialogs().information(e.text());
        return;
    }
    // The typed values give the key, so an added row is reopened by its new key.
    keepEditing(typedRowKey(*book_, values));
}

void ReferenceBookWindow::cancelClick() {
    if (book_ && mode_ != Mode::Browse)
        keepEditing(mode_ == Mode::Editing ? pendingKey_ : QStringList());
}

// Save and cancel leave the window editing until a book is opened again: the rows show what is
// stored, and the row of `key` (the one just saved, or whose changes were discarded) stays open
// for changes.
void ReferenceBookWindow::keepEditing(const QStringList& key) {
    // In Adding mode, the whole book comes from the add query when the book has one. Otherwise
    // only the rows for key are loaded.
    const std::optional<SqlResult> wholeBook = mode_ == Mode::Adding ? openAddRows(data_.db(), *book_) : std::nullopt;
    showRows(wholeBook ? *wholeBook : openEditRows(data_.db(), *book_, key), editingColumns(*book_));
    // A matching row, even a newly added one, is reopened in Editing mode. With no match the
    // window returns to Browse, but save and cancel stay visible.
    for (int row = 0; row < rows_.size(); ++row)
        if (bookRowKey(*book_, rows_[row]) == key) {
            setEditing(Mode::Editing);
            pendingKey_ = key;
            setRowEditable(row);
            return;
        }
    setEditing(Mode::Browse);
}

void ReferenceBookWindow::deleteClick() {
    const int row = book_ && book_->editable ? currentStoredRow() : -1;
    // Only a stored row can be deleted, and only after confirmation.
    if (row < 0 || !dialogs().confirm(QStringLiteral("Удалить запись?")))
        return;
    deleteBookRow(data_.db(), *book_, bookRowKey(*book_, rows_[row]));
    setEditing(Mode::Browse);
    // A book with its own after-delete view reloads that view instead of its usual one.
    const BookView& view = book_->afterDelete.query.isEmpty() ? book_->view : book_->afterDelete;
    // Updates are off while the grid is rebuilt, so it repaints once afterwards.
    grid_->setUpdatesEnabled(false);
    showRows(openBookView(data_.db(), view), view.columns);
    grid_->setUpdatesEnabled(true);
}
