#pragma once
// The records: read at start-up and kept for every finished level from then on, and shown
// in an overview of their own over the level selection (Tab opens it; Tab or Escape closes
// it): every level reached with its name, record and par, a star for a level finished in
// par, ten levels a page. The selection itself draws only its title, level and arrows.
// Main thread only.
#include "app/screens/screen_part.h"
#include "player/records.h"
#include "player/settings.h"
#include "render/panels/records_panel.h"

#include <cstdint>

namespace velmora {

// Start-up: reads the records and keeps every finished level in them from now on.
void connectRecords();

// The overview's pages for levels 0..`limit`, and the page that holds `level`.
int recordsPageCount(int32_t limit);
int recordsPageOf(int32_t level);

// Page `page` of the overview of levels 0..`limit`, `picked` the level the selection shows.
RecordsPanelContents recordsOverviewPage(Language language, int32_t limit, int32_t picked,
                                         const Records& records, int page);

// Tab on the selection; open until Tab or Escape, or until the selection closes.
void openRecordsOverview();
bool recordsOverviewOpen();
// The page shown while it is open.
int recordsOverviewPage();

ScreenPart& recordsOverview();

} // namespace velmora
