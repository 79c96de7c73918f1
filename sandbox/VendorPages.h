#pragma once
// The vendor's parameter pages: every marker and template the program reads, written to fit the
// sandbox's own JD-like pages. sandbox/README.md lists the choices.

#include <QString>

namespace sandbox::vendor {

// The real folder name of the parameter pages, and slot 1 as the start page writes it.
QString ServerFolder();
QString ScrambledServerFolder();

QString StartPage(const QString& sampleItemAddress); // "torvane2.2.htm", marker "skellan"
QString ItemMarkersPage();                           // "getsp.htm", marker "找商品内容"
QString CollectionParametersPage();                  // "copy_fwz21.htm", marker "找网址参数"
QString ShopMarkersPage();                           // "c_f_mydp.htm", marker "c_f_mydp"

// The two run parameters, served as the whole body of "copy_s2.asp" and "copy_s6.asp".
QString DescriptionPictureMarker();
QString PictureHostMark();

// The suffix that the own-shop marker page appends to an own-shop item link; such a link
// answers with the item's identifier for the seller-address page.
QString OwnItemIdSuffix();

} // namespace sandbox::vendor
