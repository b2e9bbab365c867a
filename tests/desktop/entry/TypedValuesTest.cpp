#include "EntryWindowFixture.h"
#include "FarmForms.h"

#include "domain/tables/ReportTables.h"

#include <QApplication>
#include <QTest>

namespace {

// The first field of a page in tab order and a value as wide as its mask: the filled farm form's
// value with leading zeros, which a digit pushed out or a "0" kept in front would change.
struct FirstField {
    int table;
    const char* cell;
    const char* typed;
    const char* stored;
};

// In the order the stores turn the pages: Table 9 comes last, after Table 8.
const FirstField kFirstFields[] = {
    {1, "TM101", "000010", "10"}, {2, "TM201", "00005", "5"}, {3, "TM301", "0010", "10"},
    {4, "TM401", "00020", "20"},  {5, "TM501", "010", "10"},  {6, "TM6b01", "0002", "2"},
    {7, "TM7b01", "0005", "5"},  {8, "TM8b01", "0003", "3"}, {9, "TM91", "0010", "10"},
};

// Types where the focus is, as a person does: no field is picked by the test.
void typeWhereTheFocusIs(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, text);
}

QString storedValue(SqlEngine& db, int table, const QString& cell) {
    const SqlResult rows = db.select(QStringLiteral("SELECT %1 FROM tmjs%2").arg(cell).arg(table));
    return rows.isEmpty() ? QStringLiteral("<no row>") : rows.first().text(0);
}

class TypedValuesTest : public EntryWindowFixture {
protected:
    // The page's other values of the filled farm form (and the newborns' weight beside Table 6's
    // first field), each field entered and left so that the totals are recomputed as when a person
    // types them.
    void fillTheRestOfThePage(const FirstField& page) {
        QMap<QString, QVariant> values;
        const QString prefix = QStringLiteral("TM%1").arg(page.table);
        for (auto it = filledFormValues().cbegin(); it != filledFormValues().cend(); ++it)
            if (it.key().startsWith(prefix) && it.key() != page.cell)
                values.insert(it.key(), it.value());
        if (page.table == 6)
            values.insert("TM6b03", 101);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            field(it.key())->setFocus();
            field(it.key())->setText(it.value().toString());
        }
        field(page.cell)->setFocus();
    }
};

// The page opened with the window, and each page turned to by a store, has the focus in its first
// field with the whole text selected: a value typed there is stored as typed, not pushed into the
// field after its "0".
TEST_F(TypedValuesTest, AFullWidthValueTypedIntoTheFirstFieldOfEveryPageIsStoredExactly) {
    open();
    for (const FirstField& page : kFirstFields) {
        SCOPED_TRACE(page.table);
        ASSERT_EQ(pages()->currentIndex(), pageIndexOf(page.table));
        ASSERT_EQ(QApplication::focusWidget(), field(page.cell));
        EXPECT_EQ(field(page.cell)->selectedText(), field(page.cell)->text());
        typeWhereTheFocusIs(page.typed);
        EXPECT_EQ(field(page.cell)->text(), page.typed);
        fillTheRestOfThePage(page);
        dialogs->messages.clear();
        click(QStringLiteral("sbSave%1").arg(page.table));
        EXPECT_EQ(storedValue(home.db(), page.table, page.cell).toStdString(), page.stored)
            << dialogs->messages.join('\n').toStdString();
    }
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

// A check message puts the focus on its field with the whole text selected; so does opening the
// window again, whichever field was clicked last; a click itself places the caret.
TEST_F(TypedValuesTest, AfterACheckMessageAndOnReopeningTheTypedValueReplacesTheField) {
    open();
    typeWhereTheFocusIs("3");
    field("TM102")->setText("5");
    click("sbSave1");
    ASSERT_EQ(dialogs->messages.size(), 1);
    ASSERT_EQ(QApplication::focusWidget(), field("TM101"));
    EXPECT_EQ(field("TM101")->selectedText(), "3");
    typeWhereTheFocusIs("654321");
    click("sbSave1");
    EXPECT_EQ(storedValue(home.db(), 1, "TM101").toStdString(), "654321");

    click("sbClose2");
    EXPECT_FALSE(window->isVisible());
    open();
    QTest::mouseClick(field("TM109"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field("TM109"));
    EXPECT_TRUE(field("TM109")->selectedText().isEmpty()) << "a click places the caret";
    click("sbClose1");
    open();
    ASSERT_EQ(QApplication::focusWidget(), field("TM101"));
    EXPECT_EQ(field("TM101")->selectedText(), "654321");
    typeWhereTheFocusIs("123456");
    click("sbSave1");
    EXPECT_EQ(storedValue(home.db(), 1, "TM101").toStdString(), "123456");
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

} // namespace
