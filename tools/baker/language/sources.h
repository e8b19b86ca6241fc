#pragma once

#include "baker/jobs/job.h"
#include "baker/language/variables.h"

namespace tt::bake {

// One of the files that a source yields.
struct Product {
    std::string name;  // its path among the assets, without an extension
    Bindings variables;
};

// `series` holds texts like "key_$n n=1..8"; without any, the source yields one file of its own name.
// The `given` variables take the place of the series' own.
std::vector<Product> products_of(const fs::path& source, const fs::path& content,
                                 const std::vector<std::string>& series, const Variables& outer, const Bindings& given);

// The sources with this extension that become assets, as opposed to those that only serve others.
std::vector<fs::path> baked_sources(const Plan& plan, std::string_view extension);

// Runs `work`; a Fault that does not yet say where it is gets `where`.
template <typename Work>
auto at_place(const std::string& where, const Work& work) {
    try {
        return work();
    } catch (const Fault& fault) {
        if (fault.located) throw;
        throw Fault(where, fault.what());
    }
}

}  // namespace tt::bake
