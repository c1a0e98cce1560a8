#pragma once

namespace zv {

/// Hands the analytics the campaign's figures for the user properties: the level, the coins and the boosters.
void ReportCampaignFigures();

}  // namespace zv
