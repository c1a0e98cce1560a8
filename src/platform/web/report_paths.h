/*
 * The paths of two report endpoints, each beginning with a slash.
 */
#pragma once

namespace zv {

inline constexpr char kConversionReportPath[] = "/api/v1/appsflyer/conversion-data";
inline constexpr char kPurchaseReportPath[] = "/api/v1/iap/invoices/verify";

}  // namespace zv
