// The item page markers ("getsp.htm"): where each field of a JD item page is found.
#pragma once

#include "vendor/ParameterPage.h"

#include <QStringList>
#include <functional>

namespace web {
class ReadAhead;
}

namespace vendor {

inline constexpr int ItemPageMarkerCount = 100;
inline constexpr char16_t ItemPageMarkersMarker[] = u"找商品内容";
inline constexpr char16_t ItemPageMarkersQuery[] = u"478745411";

/// The entries the product page reader reads.
namespace ItemMarker {
enum : int {
    TitleSecond = 0,
    TitleEnd = 1,
    TitleRemoved = 2, ///< two texts removed from the title
    TitleRemoved2 = 3,
    TitleRetrySecond = 4,
    TitleRetryEnd = 5,
    TitleRetryRemoved = 6,
    TitleRetryRemoved2 = 7,
    TitleFirst = 8,
    TitleRetryFirst = 9,
    MainPicturesStart = 10,
    MainPictureFirst = 11,
    MainPictureSecond = 12,
    MainPictureEnd = 13,
    PropertiesStart = 14,
    PropertiesEnd = 15,
    PropertyPictureFirst = 16,
    PropertyPictureSecond = 17,
    PropertyPictureEnd = 18,
    PropertyBlockStart = 19,
    PropertyNameSecond = 20,
    PropertyNameEnd = 21,
    MainPicturesEnd = 22,
    PropertyKeyStart = 23, ///< when not blank, a block's key follows it
    PropertyKeyEnd = 24,
    PropertyNameFirst = 25,
    Category = 26,      ///< 26, 27, 28
    CategoryRetry = 29, ///< 29, 30, 31
    Price = 32,         ///< 32, 33, 34
    PriceRetry = 35,    ///< 35, 36, 37
    PropertyBlockEnd = 38,
    PropertySkip = 39, ///< a property block holding it is skipped
    Location = 46,     ///< 46, 47, 48
    DatesFirst = 55,
    StartDateSecond = 56,
    BetweenDates = 57, ///< ends the start date and is the end date's second marker
    EndDateEnd = 58,
    CategoryThird = 59,        ///< 59, 60, 61
    PriceThird = 62,           ///< 62, 63, 64
    PricePageTemplate = 65,    ///< "{spid}" stands for the item
    LocationPageTemplate = 66, ///< "{spid}" stands for the item
};

inline constexpr MarkerTriple TitleMarkers{TitleFirst, TitleSecond, TitleEnd};
inline constexpr MarkerTriple TitleRetryMarkers{TitleRetryFirst, TitleRetrySecond, TitleRetryEnd};
inline constexpr MarkerTriple PriceTries[] = {{Price, Price + 1, Price + 2},
                                              {PriceRetry, PriceRetry + 1, PriceRetry + 2},
                                              {PriceThird, PriceThird + 1, PriceThird + 2}};
inline constexpr MarkerTriple CategoryTries[] = {
    {Category, Category + 1, Category + 2},
    {CategoryRetry, CategoryRetry + 1, CategoryRetry + 2},
    {CategoryThird, CategoryThird + 1, CategoryThird + 2}};
inline constexpr MarkerTriple StartDateMarkers{DatesFirst, StartDateSecond, BetweenDates};
inline constexpr MarkerTriple EndDateMarkers{DatesFirst, BetweenDates, EndDateEnd};
inline constexpr MarkerTriple LocationMarkers{Location, Location + 1, Location + 2};
inline constexpr MarkerTriple PropertyNameMarkers{PropertyNameFirst, PropertyNameSecond,
                                                  PropertyNameEnd};
inline constexpr MarkerTriple PropertyPictureMarkers{PropertyPictureFirst, PropertyPictureSecond,
                                                     PropertyPictureEnd};
} // namespace ItemMarker

/// The item page markers from the vendor server (the primary host with its query, then the
/// secondary without); all empty when neither answer holds the page's marker. The first read
/// takes readAhead's GET of its address when it holds one.
QStringList FetchItemPageMarkers(web::ReadAhead* readAhead = nullptr);

/// Sends the first request of FetchItemPageMarkers ahead (web::FetchEarlyThen) and, when given,
/// calls whenRead with the markers once it has answered with the page's marker.
void FetchItemPageMarkersEarly(web::ReadAhead& readAhead,
                               const std::function<void(const QStringList&)>& whenRead = {});

} // namespace vendor
