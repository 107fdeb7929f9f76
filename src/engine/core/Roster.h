#pragma once

#include <vector>

namespace engine {

/// Things that take part in one phase of the step, in order of joining. They may join and leave while it runs.
/// Each member keeps an `int` seat, -1 while it is not listed, so that leaving costs nothing.
template <class T>
class Roster {
public:
    void Add(T& member, int& seat) {
        if (seat >= 0) return;
        if (_vacancies > _entries.size() / 2) Compact();
        seat = static_cast<int>(_entries.size());
        _entries.push_back({&member, &seat});
    }

    void Remove(int& seat) {
        if (seat < 0) return;
        _entries[seat] = {};
        seat = -1;
        ++_vacancies;
    }

    /// Those who join meanwhile are not visited.
    template <class Visit>
    void ForEach(Visit&& visit) {
        Compact();
        const Walk walk(_walks);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (T* member = _entries[i].member) visit(*member);
        }
    }

    std::size_t Count() const { return _entries.size() - _vacancies; }

private:
    struct Entry {
        T* member = nullptr;
        int* seat = nullptr;
    };

    struct Walk {
        explicit Walk(int& count) : walks(++count) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void Compact() {
        if (_vacancies == 0 || _walks > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < _entries.size(); ++i) *_entries[i].seat = static_cast<int>(i);
        _vacancies = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _vacancies = 0;
    int _walks = 0;
};

}  // namespace engine
