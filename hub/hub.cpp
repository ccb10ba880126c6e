// Entries are added with the native bridge.
