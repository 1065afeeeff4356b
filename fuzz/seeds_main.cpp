// Runs a fuzz target's body over every file of the folders given, as an
// ordinary program: the seeds, checked in every build and not only while
// fuzzing. A broken property aborts, as it does under libFuzzer.
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    int inputs = 0;
    for (int a = 1; a < argc; ++a) {
        QDirIterator seeds(QFile::decodeName(argv[a]), QDir::Files);
        while (seeds.hasNext()) {
            QFile seed(seeds.next());
            if (!seed.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(seed.fileName()));
                return 1;
            }
            const QByteArray bytes = seed.readAll();
            // A buffer of exactly the input's size, as libFuzzer gives, so a
            // read past its end is one that AddressSanitizer sees.
            const std::vector<uint8_t> input(bytes.cbegin(), bytes.cend());
            std::printf("%s\n", qPrintable(seed.fileName()));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++inputs;
        }
    }
    if (inputs == 0) {
        std::fprintf(stderr, "no seeds found\n");
        return 1;
    }
    std::printf("%d seeds\n", inputs);
    return 0;
}
