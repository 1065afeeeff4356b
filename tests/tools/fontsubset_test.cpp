#include "support/tempappdir.h"

#include <QProcess>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {
int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
} // namespace

TEST(FontSubset, KeepsTheLatinLettersAndTheCodePageOnly)
{
    TempAppDir dir;
    QByteArray full;
    ASSERT_EQ(run("gzip", {"-dc", QE_FIXED_FONT_GZ}, &full), 0);
    dir.write("full.pcf", full);
    ASSERT_EQ(run(FONTSUBSET, {dir.file("full.pcf"), dir.file("subset.pcf")}), 0);

    const QRawFont before(full, 13), after(dir.read("subset.pcf"), 13);
    ASSERT_TRUE(after.isValid());
    const struct {
        char16_t character;
        bool kept;
    } cases[] = {
        {u'A', true}, {u'Ż', true}, {u'ą', true}, {u'Ŵ', true}, {u'€', true}, {u'–', true}, {u'™', true},
        {u'ˇ', true}, {u'Ж', false}, {u'Ω', false}, {u'→', false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(before.supportsCharacter(QChar(c.character))) << int(c.character);
        EXPECT_EQ(after.supportsCharacter(QChar(c.character)), c.kept) << int(c.character);
    }
}

TEST(FontSubset, RefusesWhatIsNoPcfFont)
{
    TempAppDir dir;
    dir.write("text.pcf", "no font at all");
    EXPECT_EQ(run(FONTSUBSET, {dir.file("text.pcf"), dir.file("out.pcf")}), 1);
    EXPECT_FALSE(dir.exists("out.pcf"));
}
