#pragma once

#include "desktop/entry/PageLayout.h"

// The entry window's pages of the nine tables, one file each (Tables 7 and 8 share one shape).
PageLayout table1Layout();
PageLayout table2Layout();
PageLayout table3Layout();
PageLayout table4Layout();
PageLayout table5Layout();
PageLayout table6Layout();
PageLayout table7Layout();
PageLayout table8Layout();
PageLayout table9Layout();
