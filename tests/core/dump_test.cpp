/*
 * Checks the text dump of the category table, with and without factors, both through WriteDump on
 * a stream and through TCategories::Dump, which writes to the file named in the view. DumpTest
 * builds five categories in SetUp. The expected texts show that custom categories and custom units
 * are left out and that every line ends in CR LF. Special categories print a formula note for each
 * unit, except the positive-factor units of the category named exactly Angle.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core_fixture.h"
#include "dump.h"
#include "formulas.h"

namespace {

class DumpTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        const int32_t length = AddCategory("Length", {{"meter", 1}, {"kilometer", 0.001L}, {"mile", 1 / 1609.344L}});
        // A custom unit based on meter; neither kNames nor kFactors lists it, so the dump skips
        // custom units.
        AddCustomUnit(cats->Category(length), "step", 1.3L, "meter");
        AddSpecial("Temperature", TemperatureConvert, {{"Celsius", 1}, {"Fahrenheit", 2}});
        // A custom category: it is absent from both expected texts, which is why the totals count
        // 4 of the 5 categories and 10 units.
        AddCategory("Mine", {{"thing", 1}}, true);
        AddSpecial("Angle", AngleConvert,
                   {{"degree", 1}, {"radian", 0.017453292519943295769L}, {"percent grade", -1}, {"sine", -2}});
        AddCategory("Odd", {{"half", 2}}); // no base unit
    }

    void AddSpecial(const std::string& name, TConvertFunc f, const std::vector<std::pair<std::string, Extended>>& units) {
        TUnits& c = cats->Category(AddCategory(name, units));
        c.convfunc = f;
        c.special = true;
    }

    std::string Dump(bool factors) {
        std::ostringstream out;
        WriteDump(*cats, factors, out);
        return out.str();
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Each category follows an empty line, with its name and then one unit per line; the totals follow
// two empty lines.
const char* const kNames = "\r\nLength\r\nmeter\r\nkilometer\r\nmile\r\n"
                           "\r\nTemperature\r\nCelsius\r\nFahrenheit\r\n"
                           "\r\nAngle\r\ndegree\r\nradian\r\npercent grade\r\nsine\r\n"
                           "\r\nOdd\r\nhalf\r\n"
                           "\r\n\r\nTotal Categories = 4\r\nTotal Units      = 10\r\n";

// Each factor is shown as the amount of the unit with factor 1 that one unit makes, the reciprocal
// of its factor: mile, 1/1609.344, prints as 1609.344 meter, and radian as 57.29577951 degree. Odd
// has no unit with factor 1, so its line ends in a space and no unit name.
const char* const kFactors = "\r\nLength\r\nmeter = 1 meter\r\nkilometer = 1000 meter\r\nmile = 1609.344 meter\r\n"
                             "\r\nTemperature\r\nCelsius = non-linear/formula-based result\r\n"
                             "Fahrenheit = non-linear/formula-based result\r\n"
                             "\r\nAngle\r\ndegree = 1 degree\r\nradian = 57.29577951 degree\r\n"
                             "percent grade = non-linear/formula-based result\r\n"
                             "sine = non-linear/formula-based result\r\n"
                             "\r\nOdd\r\nhalf = 0.5 \r\n"
                             "\r\n\r\nTotal Categories = 4\r\nTotal Units      = 10\r\n";

TEST_F(DumpTest, LayoutWithoutAndWithFactors) {
    EXPECT_EQ(Dump(false), kNames);
    EXPECT_EQ(Dump(true), kFactors);
}

TEST_F(DumpTest, FactorsUseTheRegionalDecimalSeparator) {
    SetDecimal(",");
    const std::string s = Dump(true);
    EXPECT_NE(s.find("\r\nmile = 1609,344 meter\r\n"), std::string::npos);
    EXPECT_NE(s.find("\r\nradian = 57,29577951 degree\r\n"), std::string::npos);
}

TEST_F(DumpTest, OnlyTheCategoryNamedExactlyAngleHasLinearSpecialUnits) {
    // cats now owns a new table, so the global Categories must be pointed at it as well.
    cats = std::make_unique<TCategories>();
    Categories = cats.get();
    AddSpecial("angle", AngleConvert, {{"degree", 1}, {"sine", -2}});
    EXPECT_EQ(Dump(true), "\r\nangle\r\ndegree = non-linear/formula-based result\r\n"
                          "sine = non-linear/formula-based result\r\n"
                          "\r\n\r\nTotal Categories = 1\r\nTotal Units      = 2\r\n");
}

TEST_F(DumpTest, UnitOrderFollowsTheTable) {
    cats->Sort(true);
    EXPECT_NE(Dump(false).find("\r\nLength\r\nkilometer\r\nmeter\r\nmile\r\n"), std::string::npos);
}

TEST_F(DumpTest, DumpAsksForTheFileAndReportsFailures) {
    UseView();
    const std::string path = ::testing::TempDir() + "quantara_dump_test.txt";
    // Clears any file left by an earlier run, so the first empty read shows that nothing was
    // written.
    std::remove(path.c_str());

    // With no file name set, Dump writes nothing and reports no error.
    view.dumpFileName.reset();
    cats->Dump(true);
    EXPECT_TRUE(ReadFile(path).empty());
    EXPECT_TRUE(view.errors.empty());

    view.dumpFileName = path;
    cats->Dump(true);
    EXPECT_EQ(ReadFile(path), kFactors);
    cats->Dump(false); // overwrites
    EXPECT_EQ(ReadFile(path), kNames);
    EXPECT_TRUE(view.errors.empty());
    std::remove(path.c_str());

    // A folder that does not exist: Dump reports one error that quotes the path, while
    // WriteDumpFile itself throws.
    const std::string bad = ::testing::TempDir() + "no_such_folder_quantara/dump.txt";
    view.dumpFileName = bad;
    cats->Dump(false);
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_NE(view.errors[0].find("\"" + bad + "\""), std::string::npos) << view.errors[0];
    EXPECT_THROW(WriteDumpFile(*cats, false, bad), std::runtime_error);
}

} // namespace
