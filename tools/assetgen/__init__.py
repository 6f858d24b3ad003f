"""The parts of the sample data pack. Each content module yields (path, bytes) from files()."""
