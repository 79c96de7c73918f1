// The option controls the copy run reads, as plain values.
#pragma once

#include <QString>

namespace app {

enum class OutputFormat { TaobaoAssistant, Paipai };

/// The state of the window's option controls when a copy run starts. Texts are handed over as
/// typed; the run converts them.
struct RunOptions {
    bool adjustPrice = false;
    QString pricePercent = QStringLiteral("100");
    QString priceDecimals = QStringLiteral("0");
    bool unifyStock = false; ///< every product offers stockValue pieces instead of 100
    QString stockValue = QStringLiteral("100");
    bool removeJdLinks = true;
    bool skipDescriptionPictures = false;
    bool useWatermark = false;
    bool useReplacements = false;
    OutputFormat outputFormat = OutputFormat::TaobaoAssistant;
    QString csvPath;
    QString ownShopAddress = QStringLiteral("输入自己店的首页网址");
    QString postageTemplateId;
    QString shopLocation;
    QString shopCategoryNames;
    QString shopCategoryIds;
};

/// The last character of the picture-list keys: "5" selects the digest form of the Taobao
/// Assistant file, "0" the plain addresses of the Paipai file.
inline QString FormatDigit(OutputFormat format) {
    return format == OutputFormat::TaobaoAssistant ? QStringLiteral("5") : QStringLiteral("0");
}

} // namespace app
