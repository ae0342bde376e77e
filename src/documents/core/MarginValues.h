#pragma once

#include <QLocale>
#include <QStringList>
#include <optional>

// The numbers of the print setup dialog: the lists its inch and centimetre
// combos offer, the conversions between the two, margins in twips, and where
// the sample page draws its margin lines. Numbers are shown with two decimals
// in the user's number format.
namespace MarginValues {

// 0 to 4 inches and 0 to 10.15 centimetres in steps of 0.05 (81 and 204 entries).
QStringList inchEntries(const QLocale &locale = QLocale());
QStringList centimetreEntries(const QLocale &locale = QLocale());

// The inch entry a margin shows: margin / 1440 / 0.05, rounded half to even.
int inchIndex(int twips);
// A number with two decimals.
QString format(double value, const QLocale &locale = QLocale());
// A typed or chosen number; nothing when it is no number or negative.
std::optional<double> parse(const QString &text, const QLocale &locale = QLocale());
QString centimetresFor(double inches, const QLocale &locale = QLocale());
QString inchesFor(double centimetres, const QLocale &locale = QLocale());
// Inches as twips, rounded half to even.
int twipsFor(double inches);

// The sample page: a 1935 x 2535 twips sheet with one line per margin.
struct SampleLines
{
    int left, right, top, bottom; // twips from the sheet's left or top edge
};
constexpr int kSampleWidth = 1935;
constexpr int kSampleHeight = 2535;
SampleLines sampleLines(double left, double right, double top, double bottom);

} // namespace MarginValues
