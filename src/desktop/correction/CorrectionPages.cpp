/*
 * Builds the page layouts once, for tables 1 through the report table count, and hands them out by
 * table number; only Table 6 differs from the entry window's layout, in one label's text.
 */
#include "CorrectionPages.h"

#include "desktop/entry/PageLayout.h"
#include "domain/db/Schema.h"

namespace {

PageLayout variant(int table) {
    PageLayout page = pageLayout(table);
    if (table == 6)
        for (PageLabel& label : page.labels)
            if (label.text == QStringLiteral("в возрасте: 205 дней"))
                label.text = QStringLiteral("в возрасте: 7 мес.");
    return page;
}

QList<PageLayout> buildAll() {
    QList<PageLayout> layouts;
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        layouts << variant(table);
    return layouts;
}

} // namespace

const PageLayout& correctionPageLayout(int table) {
    static const QList<PageLayout> layouts = buildAll();
    return layouts.at(table - 1);
}
