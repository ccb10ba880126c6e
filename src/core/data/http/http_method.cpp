/*
 * Gives the HTTP verb that belongs to each HttpMethod value; a value outside the enumeration falls
 * through to GET.
 */
#include "core/data/http/http_method.h"

QByteArray httpMethodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Delete:
        return "DELETE";
    }
    return "GET";
}
