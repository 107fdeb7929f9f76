#pragma once

// Whether what a start kept of a changed store is right: each value that of the state that survives, and no row lost
// but one that a change went through, or that nobody could tell from another.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "storefuzz/Base.h"

namespace storefuzz {

/// The state of a changed store that must survive, and how the changed store lays its pages.
struct Surviving {
    std::size_t state = 0;  ///< Into `Base::holds` and `Base::states`.
    Image image;            ///< The changed store's pages, with the frames of its log that SQLite replays.
    /// Pages that the replay takes from elsewhere than the state does, with other bytes: frames that no commit made,
    /// summed again.
    std::set<Page> torn;
    bool foreign = false;  ///< The log's frames are of another page size: none of its pages can be told.
    /// The two pages of each spoilt frame that nobody can tell which it held.
    std::vector<std::pair<Page, Page>> untold;
};

/// The one place that says which state survives in changed files: the commits that SQLite's replay of the log
/// reaches, those whose frames all come before the first frame whose salts or running sum fail.
Surviving SurvivingState(const Base& base, const std::string (&files)[2]);

/// Why a row may be lost, or a value kept that is not the state's.
struct Allowance {
    std::string kind, why;
};

class Judge {
public:
    /// `files` as changed, and where each was cut. Each byte that differs from the base counts as changed, however
    /// the change came about.
    Judge(const Base& base, const std::string (&files)[2], const std::array<std::optional<std::uint64_t>, 2>& cuts);

    struct Verdict {
        std::vector<std::pair<std::string, std::string>> faults;  ///< Kind, `value` or `loss`, and what was seen.
        std::vector<std::pair<std::string, Allowance>> lost;      ///< The keys lost that may be, and why.
        std::set<std::string> allowed;                            ///< The kinds of allowance that a kept value needed.
    };
    /// `sound` when the start read the store through SQLite, which may read a changed record otherwise than the
    /// reader of damaged stores.
    Verdict Of(const engine::StoredValues& kept, bool sound) const;

    std::size_t State() const { return _surviving.state; }
    bool Torn() const { return _surviving.foreign || !_surviving.torn.empty(); }

private:
    std::optional<std::uint64_t> ChangedWithin(const Span& span) const;
    std::optional<Allowance> OnPath(const std::vector<Part>& path) const;
    void Claim(Page page, const std::string& kind, const std::string& why);
    void ClaimTorn(Page page, const std::string& log);
    void ReadChanged();
    void SeeOrder(const std::vector<std::pair<std::size_t, bool>>& places, const std::vector<bool>& inRun,
                  const std::vector<bool>& equalled);
    std::optional<Allowance> ValueAllowance(const std::string& key, const engine::StoredValue& value, bool sound) const;

    const Base& _base;
    Surviving _surviving;
    const Layout& _layout;
    std::vector<std::uint64_t> _changed[2];  ///< Where the bytes differ from the base's, in order.
    std::array<std::optional<std::uint64_t>, 2> _cuts;
    std::map<Page, Allowance> _claims;               ///< Pages that something besides the tree names now.
    std::vector<std::optional<Allowance>> _reasons;  ///< Why each row of the state may be lost.
    std::map<std::string, std::set<engine::StoredValue>> _changedCells;  ///< What cells that changes went through read.
    std::set<std::string> _valuesChanged;  ///< Keys with a row whose value's own bytes were changed.
    /// A row whose record's header was changed so that it reads as no record here: SQLite, reading a store that it
    /// finds sound, may read it as any key and value.
    std::optional<std::string> _renamed;
};

}  // namespace storefuzz
