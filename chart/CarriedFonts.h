#pragma once

#include <QByteArray>
#include <QString>

// The faces the program carries and draws every text with: Liberation Sans regular, bold, italic
// and bold italic (SIL Open Font Licence). They are registered under a family name of their own,
// so that no font of the system, not even another version of Liberation Sans, can stand in for one
// of them: what is drawn and where a line breaks is the same on every machine.

// The family the carried faces are registered under.
QString CarriedFontFamily();

// Registers the carried faces once (later calls do nothing). False when a face could not be
// registered.
bool RegisterCarriedFonts();

// The font's bytes with its family name (and typographic family name) `from` renamed `to`, a name
// of the same length; the bytes unchanged when the font has no such name or is not a TrueType or
// OpenType font.
QByteArray RenamedFontFamily(QByteArray font, const QString& from, const QString& to);
