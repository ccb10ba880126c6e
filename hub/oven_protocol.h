#pragma once

// How the stand-in library and an oven talk: JSON text frames over a WebSocket.
//   hub to oven   {"type":"data","data":"<text>"}     one text of a transfer
//                 {"type":"disconnect"}                the hub is about to close
//   oven to hub   {"type":"status"}                    ready; sent once when the connection opens
//                 {"type":"status","status":<int>}     the answer to one data frame, 0 accepted
//                 {"type":"disconnected"}              the answer to a disconnect frame
// Frames of other types are ignored. The opening handshake carries, in the header below, the
// address that the application asked for, also when the library was sent elsewhere.
namespace OvenProtocol {
inline constexpr char requestedAddressHeader[] = "X-Kmv-Oven-Address";
} // namespace OvenProtocol
