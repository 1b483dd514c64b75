// Embosses a sprite with a height map. Slopes catch a light that starts at the upper left and circles once in the
// effect's time, again and again; low ground lies in shade.
// u_map: a whole texture, stretched over the sprite; white is high.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform sampler2D u_map;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_cycle;

const float fullTurn = 6.2831853;
const float reach = 1.0 / 128.0;
const float steepness = 4.0;

float heightAt(vec2 place) {
    return dot(texture2D(u_map, vec2(place.x, 1.0 - place.y)).rgb, vec3(1.0 / 3.0));
}

float riseAlong(vec2 stride) {
    return heightAt(v_local + stride) - heightAt(v_local - stride);
}

void main() {
    vec3 normal = normalize(vec3(-steepness * vec2(riseAlong(vec2(reach, 0.0)), riseAlong(vec2(0.0, reach))), 1.0));
    float angle = (0.375 - v_cycle) * fullTurn;
    vec3 light = normalize(vec3(cos(angle), sin(angle), 1.0));
    float brightness = (0.35 + 0.75 * max(dot(normal, light), 0.0)) * mix(0.7, 1.0, heightAt(v_local));
    vec4 color = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(min(color.rgb * brightness, color.a), color.a) * v_color;
}
