#pragma once

class QFont;

// The windows were laid out for an 8-point sans of Arial's widths. Liberation Sans has exactly
// those widths and the Cyrillic letters; where it is missing, Arial or the narrow DejaVu stands in.
QFont programFont(double points = 8);

// Makes the program font the application's font, so every window and painted page uses it.
void installProgramFont();
