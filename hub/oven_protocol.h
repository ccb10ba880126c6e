#pragma once

// How the stand-in library and an oven talk: JSON text frames over a WebSocket.
//   hub to oven   {"type":"data","seq":<n>,"data":"<text>"}   one text of a transfer; n counts
//                                                            the texts of a connection from 1
//                 {"type":"disconnect"}                       the hub is about to close
//   oven to hub   {"type":"status"}                           ready; sent once when the
//                                                            connection opens
//                 {"type":"status","seq":<n>,"status":<int>}  the answer to data frame n,
//                                                            0 accepted
//                 {"type":"disconnected"}                     the answer to a disconnect frame
// The number ties each answer to its text. The late answer to a text that timed out lately is
// ignored; an answer to any other text that waits for none means the oven and the hub no
// longer agree, and the hub gives the connection up. A ready frame that carries a status other
// than 0 is no ready frame. Frames of other types are ignored.
// The opening handshake carries, in the header below, the address that the application asked
// for, also when the library was sent elsewhere.
namespace oven_protocol {
inline constexpr char requestedAddressHeader[] = "X-Kmv-Oven-Address";
inline constexpr char sequenceKey[] = "seq";
} // namespace oven_protocol
