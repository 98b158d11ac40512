// Fills the data tables at login, from the design bundle or from the configuration service.
#pragma once

#include "engine/core/event.h"
#include "foundation/tables/table.h"

namespace Vyperon {

// A load ends in one of its callbacks, once; it goes on if the loader is dropped. A table that the source lacks keeps
// its rows and is no failure. A bad text or a failed exchange stops the load at that table.
class TableLoader {
public:
    using OnFailure = std::function<void(const std::string& reason)>;

    // The configuration service answers with one table; our largest is about 24 KB.
    static constexpr std::size_t kMaxAnswerBytes = 1 << 20;

    struct ConfigResult {
        std::string msg;
        // From a table's file name to its text.
        std::map<std::string, std::string> Tables;
        VY_FIELDS(msg, Tables)
    };

    void LoadAll(std::vector<ITable*> tables, Action ok, OnFailure fail);
    // Waits for the design bundle too, then blocks for one exchange a table. The address ends with "/".
    void LoadAll(std::string configUrl, std::vector<ITable*> tables, Action ok, OnFailure fail);
    // Repeats the last load from the texts that ship with the program.
    void loadFromLocal() const;

private:
    struct Load {
        std::vector<ITable*> tables;
        Action ok;
        OnFailure fail;

        void FillFrom(const std::function<std::optional<std::string>(const ITable&)>& textOf) const;
        void FailWithoutBundle(const std::string& reason) const;
    };

    Load last_;
};

} // namespace Vyperon
