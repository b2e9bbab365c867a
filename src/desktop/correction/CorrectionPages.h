#pragma once

struct PageLayout;

// The correction window's pages: the entry window's, with Table 6's second age row captioned
// "в возрасте: 7 мес." as the correction's form prints it.
const PageLayout& correctionPageLayout(int table);
