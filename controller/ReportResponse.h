// The answer a report run and its preview give back to the program.
#pragma once

#include <cstdint>

namespace tfx {

// What a report answers, and the program keeps as the last report's answer. The preview answers in the
// same values: Print is Completed, any other way out Cancelled.
enum class ReportResponse : std::int32_t {
    None = 0, // no answer yet
    Completed = 1, // read to the end; from the preview: print the pages
    Cancelled = 2, // cancelled or nothing to report; from the preview: do not print
};

} // namespace tfx
