// Cost of opening a key-value store (reading its JSON text into the table) and of writing it whole, against
// the number of keys. A store is read when the game starts (the file store from store.json, the browser
// store from its localStorage text) and written at every change; both should grow in step with the keys,
// not faster.
// Half the keys hold strings and half integers, as a store of records and settings does.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/storage/KeyValueTable.h"

namespace wb {
namespace {

std::string StoreText(const int keys) {
    KeyValueTable table;
    for (int i = 0; i < keys; ++i) {
        const std::string key = "key-" + std::to_string(i);
        if (i % 2 == 0)
            table.SetString(key, "{\"value\":" + std::to_string(i) + "}");
        else
            table.SetInt(key, i);
    }
    return table.ToJson();
}

void BM_StoreLoad(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const std::string text = StoreText(keys);
    for (auto _ : state) {
        KeyValueTable table;
        std::string error;
        const bool read = KeyValueTable::FromJson(text, table, error);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * keys);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_StoreLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Writing the whole store's text, as every change of a file or browser store does.
void BM_StoreSave(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    KeyValueTable table;
    std::string error;
    KeyValueTable::FromJson(StoreText(keys), table, error);
    for (auto _ : state) benchmark::DoNotOptimize(table.ToJson());
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_StoreSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One more key set in a loaded store: the lookup that decides between replacing and adding.
void BM_StoreSetInLoaded(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    KeyValueTable table;
    std::string error;
    KeyValueTable::FromJson(StoreText(keys), table, error);
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.SetInt("Muted", ++value));
}
BENCHMARK(BM_StoreSetInLoaded)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace wb
