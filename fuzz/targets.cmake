# Every fuzz target as name:library. The fuzzing build (fuzz/CMakeLists.txt) and
# the replay tests (tests/CMakeLists.txt) both read this list.
set(VORNA_FUZZ_TARGETS
  rtf_fuzz:vorna_rtf2html_document
  ini_fuzz:vorna_base
  namedays_fuzz:vorna_base
  codepage_fuzz:vorna_codepage
  textfile_fuzz:vorna_documents_core
  recolouring_fuzz:vorna_web_core
  compression_fuzz:vorna_web_core
  snippet_fuzz:vorna_web_core
  helpsections_fuzz:vorna_web_core
  linklists_fuzz:vorna_web_core
  ftplisting_fuzz:vorna_ftp_core
  webstandards_fuzz:vorna_panels_core
  pagecheck_fuzz:vorna_pagecheck_core
)
