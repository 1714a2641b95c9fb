#include "chart/ChartStyle.h"

#include "chart/CarriedFonts.h"
#include "core/Numbers.h"

QString WithMinusSign(QString text) {
    return text.replace(QLatin1Char('-'), kMinusSign);
}

QString ChartNumber(double value, int digits, const QString& separator) {
    return WithMinusSign(
        QString::fromStdString(FormatFixed(value, digits, separator.toStdString())));
}

QFont ChartFont(int pixelSize) {
    RegisterCarriedFonts();
    QFont font(CarriedFontFamily());
    font.setPixelSize(pixelSize);
    return font;
}
