// How the csv reader takes rows apart, through the built program: quoted
// fields, every kind of line end, a byte-order mark and blank lines, read
// back with an export of the module's saved block.
#include "interchange/program_fixture.h"

namespace {

struct CsvText {
  const char *text;
  const char *rows;  // the group's rows as the export writes them
};

class CsvRows : public TallymarkerProgram, public ::testing::WithParamInterface<CsvText> {};

TEST_P(CsvRows, AreReadAsTheFileMeansThem) {
  write("input.csv", GetParam().text);
  output("import empty.lws input.csv --from csv --group G -o out.lws");
  EXPECT_EQ(output("export out.lws --to csv --group G"),
            std::string("group,name,time,frame,key,enabled\r\n") + GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvRows,
    ::testing::Values(
        CsvText{"\xEF\xBB\xBFtime,name\r\n1,a\r\n2,b", "G,a,1,24,,1\r\nG,b,2,48,,1\r\n"},
        CsvText{"time,name\n1,\"a, \"\"b\"\"\r\nc\"\n", "G,\"a, \"\"b\"\"  c\",1,24,,1\r\n"},
        CsvText{"time,name\n1,\"x\"\"\"\n2,\"\"\"y\"\n",
                "G,\"x\"\"\",1,24,,1\r\nG,\"\"\"y\",2,48,,1\r\n"},
        CsvText{"time,name\n1,\"\"\n2,\"plain\"\r3,\" b\"\r\n",
                "G,,1,24,,1\r\nG,plain,2,48,,1\r\nG,b,3,72,,1\r\n"},
        CsvText{"time,name\n\n1,a\n   \n\r\n\t\n2,b\n\n", "G,a,1,24,,1\r\nG,b,2,48,,1\r\n"},
        CsvText{"Time , NAME,key\n 1.5 ,  a  , 3 \n+2,b,\n",
                "G,\"a  \",1.5,36,3,1\r\nG,b,2,48,,1\r\n"}),
    [](const ::testing::TestParamInfo<CsvText> &param) {
      return caseName(param.index, param.param.text);
    });

}  // namespace
