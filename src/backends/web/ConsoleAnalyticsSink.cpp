#include "backends/web/ConsoleAnalyticsSink.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

#include "platform/analytics/AnalyticsReport.h"

// console.info rather than log: the browser's filters keep it apart from the game's own messages.
EM_JS(void, wingbound_console_info, (const char* text), { console.info(UTF8ToString(text)); });

namespace wb {

void ConsoleAnalyticsSink::Report(const AnalyticsReport& report) {
    wingbound_console_info(("analytics " + AnalyticsReportJson(report)).c_str());
}

}  // namespace wb
