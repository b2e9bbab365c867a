#pragma once

#include <QString>

// The manual page stavor(1) in roff, made from the texts of `stavor --help` and
// `stavor help COMMAND`.
QString manualPage();
