// The tests pack their archives with the packer of tools/mkarchive.
#include "tools/mkarchive/archive_writer.cpp"
