// Reading a damaged save file against reading a good one of the same size, in the same run: a
// damaged file must cost about what a good one does, and its message stay short, however long
// its bad field or however far down its bad byte. vs_good_file is the damaged file's time over
// the good file's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/old_file.h"
#include "core/record_format.h"

namespace pg {
namespace {

constexpr std::size_t kFileBytes = 4'000'000;

// Old.txt of stored horses, as retirement writes it.
std::string GoodFile() {
  HorseRecord horse;
  horse.Name = "サクラバクシン";
  horse.SP = 812, horse.ST = 655, horse.Races = 14, horse.Results = {2, 5, 3, 1};
  horse.Prize = 123456;
  std::string bytes;
  while (bytes.size() < kFileBytes) {
    horse.Id = static_cast<std::int16_t>(bytes.size() % 30000);
    bytes += StoredRecord(horse, "Old.txt");
  }
  return bytes;
}

enum class Damage { NulBytes, HugeNumber, BadByteAtTheEnd };

std::string DamagedFile(Damage damage, std::size_t size) {
  switch (damage) {
    case Damage::NulBytes:
      return std::string(size, '\0');
    case Damage::HugeNumber:
      return std::string(size, '7');
    case Damage::BadByteAtTheEnd: {
      // Every line good but the last, which holds a byte that is no Shift_JIS character.
      std::string bytes;
      while (bytes.size() + 3 < size) bytes += "\r\n";
      return bytes + "\"\x83\"";
    }
  }
  return {};
}

// Reads the file as the game does; gives the length of the message of a damaged one.
std::size_t Read(const std::string& bytes) {
  try {
    RecordReader reader("Old.txt", bytes);
    benchmark::DoNotOptimize(ParseOldFile(reader));
  } catch (const DataFileError& error) {
    return error.message.size();
  }
  return 0;
}

template <typename Read>
double Seconds(Read&& read) {
  const auto start = std::chrono::steady_clock::now();
  read();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DamagedAgainstGood(benchmark::State& state, Damage damage) {
  const std::string good = GoodFile();
  const std::string damaged = DamagedFile(damage, good.size());
  double goodSeconds = 0, damagedSeconds = 0;
  std::size_t message = 0;
  for (auto _ : state) {
    goodSeconds += Seconds([&] { Read(good); });
    const double seconds = Seconds([&] { message = Read(damaged); });
    damagedSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_good_file"] = damagedSeconds / goodSeconds;
  state.counters["message_bytes"] = static_cast<double>(message);
}

BENCHMARK_CAPTURE(BM_DamagedAgainstGood, nul_bytes, Damage::NulBytes)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedAgainstGood, huge_number, Damage::HugeNumber)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DamagedAgainstGood, bad_byte_at_the_end, Damage::BadByteAtTheEnd)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pg

BENCHMARK_MAIN();
