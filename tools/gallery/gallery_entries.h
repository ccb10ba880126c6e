#pragma once

class ElementGallery;

// Every shared element in the states worth looking at.
void addGalleryEntries(ElementGallery& gallery);
