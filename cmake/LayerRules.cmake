# What a front end may see of the platform (src/LAYERS.md): its read-only scene and widget
# types, its plain helpers for words, numbers, printed lines and files, and the sharing of a
# long run over threads with its progress line. The build gives the front ends these headers
# alone, and the layer test holds every include line to the same list.
set(DICECRICKET_FRONT_END_PLATFORM_HEADERS Platform.h GameObject.h Widgets.h Color.h ShownWord.h
  Decimal.h DecimalDouble.h Format.h Ordinal.h WholeFile.h Proportion.h ProgressLine.h
  ThreadShares.h)

# The suffixes of C and C++ sources, modules, headers and the fragments a header includes: the
# layer test reads every file that has one. Headers and fragments are read by whoever includes
# them, so a session header or fragment may name no game header.
set(DICECRICKET_HEADER_SUFFIXES h hh hpp hxx h++ inl ipp tpp tcc)
set(DICECRICKET_SOURCE_SUFFIXES c cc cpp cxx c++ cppm ixx mpp ${DICECRICKET_HEADER_SUFFIXES})
