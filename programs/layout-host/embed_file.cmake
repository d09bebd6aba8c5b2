# Writes OUTPUT, a C++ source whose function FUNCTION returns the bytes of
# INPUT as a std::string_view.  Run with cmake -P at build time.
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "#include \"embedded_examples.h\"\n"
  "namespace layouthost {\n"
  "namespace {\nconst char bytes[] = {${bytes} 0};\n}\n"
  "std::string_view ${FUNCTION}() { return {bytes, sizeof bytes - 1}; }\n"
  "}  // namespace layouthost\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
